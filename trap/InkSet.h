// A document's inks in print order, each with its neutral density and ink type for trapping,
// and the name of the ink-set file the values come from ("Custom" for the document's own).
#pragma once

#include "host/Host.h"

#include <afx.h>

#include <map>
#include <memory>
#include <vector>

struct InkEntry {
    HostAtom atom = 0; // colorant name
    uint32_t rgb = 0;  // display colour, R + G * 256 + B * 65536
    float fDensity = 1.0f;
    uint8_t nInkType = 0;    // InkType
    int16_t nSpotPolicy = 0; // the preferences' spot policy, for spot inks only
    float fCyan = 0.0f;
    float fMagenta = 0.0f;
    float fYellow = 0.0f;
    float fBlack = 0.0f;
};

struct InkSet {
    InkSet();

    std::map<HostAtom, uint32_t> colors;
    std::vector<std::unique_ptr<InkEntry>> inks;
    CString strName;
};
