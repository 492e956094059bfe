// Small helpers over the Cos calls for the job ticket: keys named by their text, direct values
// made in one call, and typed reads that answer "absent" instead of raising for a value of
// another type, so a damaged ticket is read as far as it goes.
#pragma once

#include "host/Host.h"

#include <optional>

void TicketPut(HostCosObj dict, const char* key, HostCosObj value);
// A real of the value; a value that is no number (never a valid PDF real) is stored as 0.
HostCosObj TicketReal(HostCosDocument cosDoc, float value);
HostCosObj TicketName(HostCosDocument cosDoc, const char* text);

bool IsCosType(HostCosObj obj, int32_t type);
// The value under the key when the container is a dictionary and the value has the type;
// the null object otherwise.
HostCosObj TicketGet(HostCosObj dict, const char* key, int32_t type);
// Item index of an array when it has the type; the null object otherwise.
HostCosObj TicketItem(HostCosObj array, int32_t index, int32_t type);
// The length of an array, 0 for anything else.
int32_t TicketLength(HostCosObj array);
// A real or an integer.
std::optional<float> TicketNumber(HostCosObj obj);
// The number under the key of a dictionary.
std::optional<float> TicketNumberAt(HostCosObj dict, const char* key);
// The bytes of the name under the key of a dictionary, or null.
const char* TicketNameAt(HostCosObj dict, const char* key);
