// Osmundel's settings in the registry: read into the current settings at init, the pending copy
// written back at unload.
#pragma once

constexpr const char* PreflightSettingsKey = "SOFTWARE\\Halvorn\\Tarvospect";

// Reads the key (creating it when missing), each value only as a 4-byte REG_DWORD, brings the
// values into their ranges, then makes the pending copy equal to the current settings. A missing
// key or an unreadable "HILTLT" turns the texts to English.
void ReadPreflightSettings();
// Writes the pending copy, as REG_DWORD values within their ranges, when the key opens; it is
// never created here.
void WritePreflightSettings();
