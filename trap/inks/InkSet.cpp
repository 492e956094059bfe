/*
 * Keeps the inks as a vector of owned entries plus a separate map from atom to colour. AddInk and
 * Assign keep the two in step. GetColor reads only the map, so a colour changed on an entry alone
 * does not show there.
 */
#include "InkSet.h"

#include <cstring>

InkSet::InkSet() : strName("default.ink") {}

void InkSet::Destroy() {
    inks.clear();
    colors.clear();
    strName.Empty();
}

InkEntry* InkSet::GetInk(uint16_t index) const {
    return index < inks.size() ? inks[index].get() : nullptr;
}

InkEntry* InkSet::FindInk(HostAtom atom) const {
    for (const auto& ink : inks)
        if (ink->atom == atom)
            return ink.get();
    return nullptr;
}

void InkSet::AddInk(std::unique_ptr<InkEntry> ink) {
    if (!ink)
        return;
    // A second ink of the same colorant overwrites the map's colour while both entries stay in the
    // vector; FindInk returns the first of them.
    colors[ink->atom] = ink->rgb;
    inks.push_back(std::move(ink));
}

uint32_t InkSet::GetColor(HostAtom atom) const {
    auto found = colors.find(atom);
    return found == colors.end() ? 0 : found->second;
}

void InkSet::Assign(const InkSet& other) {
    if (&other == this)
        return;
    inks.clear();
    colors.clear();
    for (const auto& ink : other.inks)
        inks.push_back(std::make_unique<InkEntry>(*ink));
    colors = other.colors;
    strName = other.strName;
}

void InkSet::ApplySpotPolicy(uint8_t policy) {
    for (const auto& ink : inks)
        if (IsSpotInk(ink->atom))
            ink->nSpotPolicy = policy;
}

bool IsSpotInkName(const char* name) {
    // A null name counts as a spot ink.
    if (name == nullptr)
        return true;
    // The comparison is case-sensitive: "cyan" counts as a spot ink.
    for (const char* process : {"Cyan", "Magenta", "Yellow", "Black"})
        if (std::strcmp(name, process) == 0)
            return false;
    return true;
}

HostBool IsSpotInk(HostAtom atom) {
    return IsSpotInkName(HostCoreAtomToString(atom)) ? 1 : 0;
}
