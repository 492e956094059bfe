// The objects and groups of one document, in the order they were added, with unique names.
#pragma once

#include "ScreenModel.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

class CObjectGroupList {
public:
    explicit CObjectGroupList(HostDocView view);
    ~CObjectGroupList();
    CObjectGroupList(const CObjectGroupList&) = default;
    CObjectGroupList& operator=(const CObjectGroupList&) = default;
    CObjectGroupList(CObjectGroupList&&) = default;
    CObjectGroupList& operator=(CObjectGroupList&&) = default;

    HostDocView GetDocView() const { return hAVDoc; }
    int32_t GetPageCount() const { return nPageCount; }

    // Serials of picks: 0, 1, 2 ... per document.
    int32_t NextSerial();

    // Pointers into the list, valid until it changes. The paths of an entry change only
    // through the list, which indexes them.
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

    // While one lives, the list counts how many objects of an entry paint with each spot
    // colorant, from the entry's first RemoveObject on, so that taking many objects out of
    // one entry looks at each object once instead of at every remaining one for each removal.
    // The pages must not change while it lives: the counts are read from them once.
    class RemovalBatch {
    public:
        explicit RemovalBatch(CObjectGroupList& list);
        ~RemovalBatch();
        RemovalBatch(const RemovalBatch&) = delete;
        RemovalBatch& operator=(const RemovalBatch&) = delete;

    private:
        CObjectGroupList& list_;
    };

private:
    // How many objects of one entry paint with each spot colorant.
    using ColorantTally = std::unordered_map<std::string, int32_t>;
    // An entry holding a path, and how many times it holds it.
    using PathHolder = std::pair<uint64_t, int32_t>;

    void MakeUniqueName(const char* pattern, std::string& out, int32_t start) const;
    // The position of the entry with the id, or the number of entries when none has it.
    size_t PositionOf(uint64_t id) const;
    // The id of an entry of the list.
    uint64_t IdOf(const ObjectGroupEntry& entry) const;
    void IndexName(const std::string& name, uint64_t id);
    void UnindexName(const std::string& name, uint64_t id);
    void IndexPath(const ObjectPath& path, uint64_t id);
    void UnindexPath(const ObjectPath& path, uint64_t id);
    void IndexPaths(const ObjectGroupEntry& entry, uint64_t id);
    void UnindexPaths(const ObjectGroupEntry& entry, uint64_t id);
    // The entry's counts, made from its objects on first use inside a batch; null outside.
    ColorantTally* TallyOf(uint64_t id, const ObjectGroupEntry& entry);
    void CountColorants(ColorantTally& tally, const ObjectPath& path, int32_t step) const;

    HostDocView hAVDoc;
    int32_t nPageCount;
    std::vector<ObjectGroupEntry> vecEntries;
    // Each entry's id, rising in list order: the entries keep their ids while earlier ones
    // are removed, so the indexes below stay right without being made again.
    std::vector<uint64_t> vecIds;
    uint64_t nNextId = 0;
    // The ids of the entries of each name, in list order. A document scan files thousands of
    // objects, each looked up by its name, and a search through the list for each would make
    // the scan's time grow with the square of their number.
    std::unordered_map<std::string, std::vector<uint64_t>> mapNames;
    // The entries holding each path, in list order: moving thousands of objects from one
    // group to another looks each one up by its path, and adds each to a group once.
    std::unordered_map<ObjectPath, std::vector<PathHolder>, ObjectPathHash> mapHolders;
    int32_t nBatches = 0;
    std::unordered_map<uint64_t, ColorantTally> mapTallies;
    int32_t nNextSerial = 0;
};
