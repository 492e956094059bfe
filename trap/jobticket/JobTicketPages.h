// The page dictionaries of the job ticket: each page's trap regions with their outlines and
// the parameter dictionaries they name.
#pragma once

#include "DocTrapData.h"

#include "host/Host.h"

// Objects every page dictionary refers to.
struct TicketShared {
    HostCosObj colorants;    // "T"
    HostCosObj control;      // "Co"
    HostCosObj fileRef;      // "JTF"
    HostCosObj globalParams; // the global zones' one parameter dictionary, null until made
};

// Makes the dictionary of the 0-based page and sets it as item page of the pages array.
void WriteTicketPage(HostCosDocument cosDoc, const DocTrapData& data, HostCosObj pages,
                     int32_t page, TicketShared& shared);

// What reading the pages of one ticket shares.
struct TicketReading {
    HostCosDocument cosDoc;
    DocTrapData& data;
    int32_t pageCount;
    // Only the first global zone met in the ticket gives the global zones' shared set.
    bool globalSetRead = false;
};

// Reads one page dictionary into the zone store and the parameter-set map.
void ReadTicketPage(HostCosObj pageDict, TicketReading& reading);
