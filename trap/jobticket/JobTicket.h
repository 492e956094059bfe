// The job ticket: Tarnwick's trapping instructions stored in the PDF under the catalog's
// "JT1" before each save (every zone of every page with its outline and parameter set, the
// inks with their types and densities, the spot-ink policy) and read back when the document
// opens again.
#pragma once

#include "TrapParamSet.h"

#include "host/Host.h"

// Builds a complete ticket from the view's data; the root dictionary is not yet attached to
// the document. A view without data gives the null object.
HostCosObj WriteJobTicket(HostDocView view);
// Puts the parameter keys of the set into a zone's parameter dictionary (after its "E").
void WriteTrapParamsDict(HostCosDocument cosDoc, HostCosObj dict, const TrapParamSet& set);

// Rebuilds the view's zones, parameter sets and ink list from the catalog's "JT1". Parts of a
// damaged ticket are skipped; what can be read is kept.
void ReadJobTicket(HostDocView view);
// Fills the set from a parameter dictionary; a missing key, or one of another type, keeps
// the set's value, and a value outside what the trap settings pages accept takes the field's
// default.
void ReadTrapParamsDict(HostCosObj dict, TrapParamSet* set);

// The key under which a zone's parameter dictionary is kept, and the name of its region's
// "TP": "TP" and the zone number.
CString TicketZoneKey(uint16_t zone);
