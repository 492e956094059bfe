// The objects and groups of one document, in the order they were added, with unique names.
#pragma once

#include "ScreenModel.h"

#include <string>
#include <unordered_map>

class CObjectGroupList {
public:
    explicit CObjectGroupList(HostDocView view);
    ~CObjectGroupList();
    CObjectGroupList(const CObjectGroupList&) = default;
    CObjectGroupList& operator=(const CObjectGroupList&) = default;

    HostDocView GetDocView() const { return hAVDoc; }
    int32_t GetPageCount() const { return nPageCount; }

    // Serials of picks: 0, 1, 2 ... per document.
    int32_t NextSerial();

    // Pointers into the list, valid until it changes.
    ObjectGroupEntry* FindEntry(const std::string& name);
    ObjectGroupEntry* FindEntryByPath(const ObjectPath& path);

    // "Group%d" / "Object%d" with the smallest number from start that no entry uses.
    void MakeGroupName(std::string& out, int32_t start) const;
    void MakeObjectName(std::string& out, int32_t start) const;

    // Appends a copy unless an entry has its name.
    void AddEntry(const ObjectGroupEntry& entry);
    // Appends the path to the named entry unless it holds it already.
    void AddObject(const std::string& name, const ObjectPath& path);
    // Removes the path from the named entry and drops the rows of spot colorants that no
    // remaining object of the entry uses; process, HiFi and "Default" rows stay.
    void RemoveObject(const std::string& name, const ObjectPath& path);
    // The entry named oldName takes every field of the given one, its name included.
    void SetEntry(const std::string& oldName, const ObjectGroupEntry& entry);
    // The entry of the same name takes the given curves, flags, paths and rows.
    void UpdateEntry(const ObjectGroupEntry& entry);
    void RemoveEntry(const std::string& name);
    std::vector<ObjectGroupEntry> GetEntries() const { return vecEntries; }
    void RemoveAllEntries();
    void Clear();

private:
    void MakeUniqueName(const char* pattern, std::string& out, int32_t start) const;
    // Indexes every entry again, after a change that moved entries or renamed one.
    void IndexEntries();

    HostDocView hAVDoc;
    int32_t nPageCount;
    std::vector<ObjectGroupEntry> vecEntries;
    // The position of the first entry of each name: a document scan files thousands of
    // objects, each looked up by its name, and a search through the list for each would make
    // the scan's time grow with the square of their number.
    std::unordered_map<std::string, size_t> mapPositions;
    int32_t nNextSerial = 0;
};
