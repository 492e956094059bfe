// The labels of the spotting zones dialog's zone rows: "page-zone" for a rectangular zone and
// "(Global)" for the global zones of all pages.
#pragma once

#include <afx.h>

#include <cstdint>

extern const char* const GlobalZonesLabel;

CString FormatZoneLabel(uint16_t page, uint16_t zone);

// Reads the page (before the first "-", the whole text without one) and the zone number (after
// it) as plain decimals; a part without a number reads as 0. "(Global)" leaves both as they
// are, so callers start them at 0.
void ParseZoneLabel(const CString& label, uint16_t& page, uint16_t& zone);
