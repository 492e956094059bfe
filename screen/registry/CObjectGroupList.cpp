#include "CObjectGroupList.h"

#include "ObjectColorants.h"

#include <algorithm>
#include <cstdio>

CObjectGroupList::CObjectGroupList(HostDocView view)
    : hAVDoc(view), nPageCount(HostPDModelGetPageCount(HostAcroViewDocViewGetDocument(view))) {}

CObjectGroupList::~CObjectGroupList() {
    Clear();
}

int32_t CObjectGroupList::NextSerial() {
    return nNextSerial++;
}

ObjectGroupEntry* CObjectGroupList::FindEntry(const std::string& name) {
    auto found = mapPositions.find(name);
    return found == mapPositions.end() ? nullptr : &vecEntries[found->second];
}

void CObjectGroupList::IndexEntries() {
    mapPositions.clear();
    for (size_t i = 0; i < vecEntries.size(); ++i)
        mapPositions.emplace(vecEntries[i].strName, i); // the first of a name stays
}

ObjectGroupEntry* CObjectGroupList::FindEntryByPath(const ObjectPath& path) {
    for (ObjectGroupEntry& entry : vecEntries)
        for (const ObjectPath& held : entry.vecObjectPaths)
            if (ObjectPathsEqual(held, path))
                return &entry;
    return nullptr;
}

void CObjectGroupList::MakeUniqueName(const char* pattern, std::string& out, int32_t start) const {
    for (int32_t number = start;; ++number) {
        char candidate[32];
        std::snprintf(candidate, sizeof candidate, pattern, number);
        if (mapPositions.count(candidate) == 0) {
            out = candidate;
            return;
        }
    }
}

void CObjectGroupList::MakeGroupName(std::string& out, int32_t start) const {
    MakeUniqueName("Group%d", out, start);
}

void CObjectGroupList::MakeObjectName(std::string& out, int32_t start) const {
    MakeUniqueName("Object%d", out, start);
}

void CObjectGroupList::AddEntry(const ObjectGroupEntry& entry) {
    if (FindEntry(entry.strName) != nullptr)
        return;
    vecEntries.push_back(entry);
    mapPositions.emplace(entry.strName, vecEntries.size() - 1);
}

void CObjectGroupList::AddObject(const std::string& name, const ObjectPath& path) {
    ObjectGroupEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return;
    for (const ObjectPath& held : entry->vecObjectPaths)
        if (ObjectPathsEqual(held, path))
            return;
    entry->vecObjectPaths.push_back(path);
}

void CObjectGroupList::RemoveObject(const std::string& name, const ObjectPath& path) {
    ObjectGroupEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return;
    auto held = std::find_if(entry->vecObjectPaths.begin(), entry->vecObjectPaths.end(),
                             [&](const ObjectPath& p) { return ObjectPathsEqual(p, path); });
    if (held == entry->vecObjectPaths.end())
        return;
    ColorantList colorants;
    CollectElementColorants(hAVDoc, *held, colorants);
    entry->vecObjectPaths.erase(held);
    for (const std::string& colorant : colorants) {
        const bool used = std::any_of(
            entry->vecObjectPaths.begin(), entry->vecObjectPaths.end(),
            [&](const ObjectPath& p) { return ObjectUsesColorant(hAVDoc, colorant, p); });
        if (used)
            continue;
        std::erase_if(entry->vecSeparations,
                      [&](const SeparationScreen& row) { return row.strColorName == colorant; });
    }
}

void CObjectGroupList::SetEntry(const std::string& oldName, const ObjectGroupEntry& entry) {
    if (ObjectGroupEntry* found = FindEntry(oldName)) {
        *found = entry;
        IndexEntries();
    }
}

void CObjectGroupList::UpdateEntry(const ObjectGroupEntry& entry) {
    ObjectGroupEntry* found = FindEntry(entry.strName);
    if (found == nullptr)
        return;
    found->strCalibrationCurve = entry.strCalibrationCurve;
    found->strToneCurve = entry.strToneCurve;
    found->strIntendedPressCurve = entry.strIntendedPressCurve;
    found->strActualPressCurve = entry.strActualPressCurve;
    found->bIsGroup = entry.bIsGroup;
    found->bIsSpotUseDefault = entry.bIsSpotUseDefault;
    found->vecObjectPaths = entry.vecObjectPaths;
    found->vecSeparations = entry.vecSeparations;
}

void CObjectGroupList::RemoveEntry(const std::string& name) {
    auto found = std::find_if(vecEntries.begin(), vecEntries.end(),
                              [&](const ObjectGroupEntry& e) { return e.strName == name; });
    if (found != vecEntries.end()) {
        vecEntries.erase(found);
        IndexEntries();
    }
}

void CObjectGroupList::RemoveAllEntries() {
    vecEntries.clear();
    mapPositions.clear();
}

void CObjectGroupList::Clear() {
    std::vector<ObjectGroupEntry>().swap(vecEntries);
    mapPositions.clear();
}
