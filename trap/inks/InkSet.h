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
    float fCyan = 0.0f;      // CMYK equivalent of a spot ink, tints 0 .. 1
    float fMagenta = 0.0f;
    float fYellow = 0.0f;
    float fBlack = 0.0f;
};

struct InkSet {
    // No inks, named "default.ink".
    InkSet();
    InkSet(const InkSet&) = delete;
    InkSet& operator=(const InkSet&) = delete;

    void Destroy();

    uint16_t GetCount() const { return static_cast<uint16_t>(inks.size()); }
    // Null at or beyond the count.
    InkEntry* GetInk(uint16_t index) const;
    // The first ink of that colorant, or null.
    InkEntry* FindInk(HostAtom atom) const;
    // Takes the ink over, appends it and records its display colour.
    void AddInk(std::unique_ptr<InkEntry> ink);
    // 0 for a colorant the set does not know.
    uint32_t GetColor(HostAtom atom) const;
    const CString& GetName() const { return strName; }
    void SetName(const CString& name) { strName = name; }
    // Becomes a copy of the other set: its inks, colours and name.
    void Assign(const InkSet& other);

    // Reads "fDensity" and "nInkType" of each ink that has a section in the settings folder's
    // file of that name; "Custom" names the document's own values and reads nothing.
    int32_t LoadInkFile(const CString& name);
    // Adds every ink the host reports for the document's pages, or refreshes the display colour
    // and CMYK equivalent of one the set already has.
    void EnumerateDocumentInks(HostDocView view);
    // Copies the policy into every spot ink.
    void ApplySpotPolicy(uint8_t policy);
    // Each spot ink's density from its CMYK equivalent and the process inks' densities.
    void ComputeSpotDensities();

    std::map<HostAtom, uint32_t> colors;
    std::vector<std::unique_ptr<InkEntry>> inks;
    CString strName;
};

// The density of tint t (0 .. 1) of a process ink whose solid density is d.
float TintDensity(float t, float d);
// False only for "Cyan", "Magenta", "Yellow" and "Black", exactly.
bool IsSpotInkName(const char* name);
HostBool IsSpotInk(HostAtom atom);
