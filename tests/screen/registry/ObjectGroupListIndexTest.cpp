// The object list indexed by name and by path answers as the plain list it replaces would: a
// randomized run of every change, in and out of removal batches and in each colour mode, on
// the page of spot-coloured elements, compared after each step with searches in list order.
#include "ColorantPageTest.h"

#include "CObjectGroupList.h"
#include "ObjectColorants.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

namespace {

// The list as a plain vector searched from the front, each object re-checked on removal.
class PlainList {
public:
    explicit PlainList(HostDocView view) : view_(view) {}

    // The first entry in list order whose name matches exactly, or null.
    ObjectGroupEntry* find(const std::string& name) {
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ObjectGroupEntry& e) { return e.strName == name; });
        return found == entries.end() ? nullptr : &*found;
    }
    // The first entry in list order that holds the path.
    const ObjectGroupEntry* findByPath(const ObjectPath& path) const {
        for (const ObjectGroupEntry& entry : entries)
            if (std::find(entry.vecObjectPaths.begin(), entry.vecObjectPaths.end(), path) !=
                entry.vecObjectPaths.end())
                return &entry;
        return nullptr;
    }
    // A second entry with a name already in the list is ignored.
    void add(const ObjectGroupEntry& entry) {
        if (find(entry.strName) == nullptr)
            entries.push_back(entry);
    }
    // Ignored when the entry is missing or already holds the path.
    void addObject(const std::string& name, const ObjectPath& path) {
        ObjectGroupEntry* entry = find(name);
        if (entry != nullptr &&
            std::find(entry->vecObjectPaths.begin(), entry->vecObjectPaths.end(), path) ==
                entry->vecObjectPaths.end())
            entry->vecObjectPaths.push_back(path);
    }
    void removeObject(const std::string& name, const ObjectPath& path) {
        ObjectGroupEntry* entry = find(name);
        if (entry == nullptr)
            return;
        auto held = std::find(entry->vecObjectPaths.begin(), entry->vecObjectPaths.end(), path);
        if (held == entry->vecObjectPaths.end())
            return;
        // The removed object's colorants are collected while its path is still there to look up.
        ColorantList colorants;
        CollectElementColorants(view_, *held, colorants);
        entry->vecObjectPaths.erase(held);
        // Each colorant keeps its rows while any remaining object still uses it, counting the
        // mode's separations; otherwise every row of that name is erased.
        for (const std::string& colorant : colorants) {
            bool used = false;
            for (const ObjectPath& p : entry->vecObjectPaths)
                used = used || ObjectUsesColorant(view_, colorant, p);
            if (!used)
                std::erase_if(entry->vecSeparations, [&](const SeparationScreen& row) {
                    return row.strColorName == colorant;
                });
        }
    }
    // The whole entry is replaced, name included, so the list can end up with two entries of one
    // name.
    void set(const std::string& oldName, const ObjectGroupEntry& entry) {
        if (ObjectGroupEntry* found = find(oldName))
            *found = entry;
    }
    void update(const ObjectGroupEntry& entry) {
        if (ObjectGroupEntry* found = find(entry.strName)) {
            const std::string name = found->strName;
            *found = entry;
            found->strName = name;
        }
    }
    // Only the first entry with the name is erased.
    void remove(const std::string& name) {
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ObjectGroupEntry& e) { return e.strName == name; });
        if (found != entries.end())
            entries.erase(found);
    }

    std::vector<ObjectGroupEntry> entries;

private:
    HostDocView view_;
};

// Two lists match when their entries match in order on name, paths, group flag and tone curve. For
// the separation rows, only the colour name and angle are compared.
bool SameEntries(const std::vector<ObjectGroupEntry>& a, const std::vector<ObjectGroupEntry>& b) {
    auto sameRows = [](const SeparationScreen& x, const SeparationScreen& y) {
        return x.strColorName == y.strColorName && x.strAngle == y.strAngle;
    };
    auto same = [&](const ObjectGroupEntry& x, const ObjectGroupEntry& y) {
        return x.strName == y.strName && x.vecObjectPaths == y.vecObjectPaths &&
               x.bIsGroup == y.bIsGroup && x.strToneCurve == y.strToneCurve &&
               std::equal(x.vecSeparations.begin(), x.vecSeparations.end(),
                          y.vecSeparations.begin(), y.vecSeparations.end(), sameRows);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

using ObjectGroupListIndexTest = ColorantPageTest;

// Every element of the page, the nested ones, one path twice over and paths of no element.
const std::vector<ObjectPath> kPaths = {{0, 0},  {0, 1},       {0, 2},          {0, 3}, {0, 4},
                                        {0, 5},  {0, 6},       {0, 7},          {0, 8}, {0, 9},
                                        {0, 44}, {0, 7, 0, 0}, {0, 7, 0, 1, 0}, {1, 0}};
// "group1" differs from "Group1" only in case, which tests that names are matched exactly.
const std::vector<std::string> kNames = {"Group1", "Group2", "Object1", "Blue", "group1"};
const std::vector<std::string> kColorants = {"Gold", "Silver", "Varnish", "Copper", "Rose",
                                             "Teal", "Cyan",   "Black",   "Default"};

TEST_F(ObjectGroupListIndexTest, EveryChangeAnswersAsAPlainListSearchedInOrder) {
    // A fixed seed makes every run the same sequence, so a failure's round and step can be
    // replayed.
    std::mt19937 random(24);
    auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    auto makeEntry = [&] {
        ObjectGroupEntry entry;
        entry.strName = kNames[pick(kNames.size())];
        // bIsGroup is 0 or 1.
        entry.bIsGroup = static_cast<int>(pick(2));
        entry.strToneCurve = "tone" + std::to_string(pick(3));
        // Zero to six paths, and zero to four random rows, then a Default row is always added
        // last.
        for (size_t n = pick(7); n > 0; --n)
            entry.vecObjectPaths.push_back(kPaths[pick(kPaths.size())]); // repeats allowed
        for (size_t n = pick(5); n > 0; --n)
            entry.vecSeparations.push_back({kColorants[pick(kColorants.size())], "Round",
                                            std::to_string(pick(90)), "175", "1024", "--", "--",
                                            "--"});
        entry.vecSeparations.push_back({"Default", "Round", "45", "175", "1024", "--", "--", "--"});
        return entry;
    };
    // Gold is both a HiFi separation and a spot, so in HiFi mode no removal drops it.
    const std::vector<std::string> hiFi = {"Gold", "Orange", "Green"};

    for (int round = 0; round < 60; ++round) {
        // Each round starts from an empty list and an empty plain list over the same view.
        CObjectGroupList list(view_);
        PlainList plain(view_);
        // An open batch is held here; resetting the optional ends it.
        std::optional<CObjectGroupList::RemovalBatch> batch;
        data_->nColorMode = static_cast<int32_t>(pick(3));
        data_->vecHiFiColors = hiFi;
        for (int step = 0; step < 150; ++step) {
            const std::string name = kNames[pick(kNames.size())];
            const ObjectPath path = kPaths[pick(kPaths.size())];
            // Twelve outcomes weight the changes: adds take 2, AddObject 2, RemoveObject 3, and
            // SetEntry, UpdateEntry, RemoveEntry, the batch toggle and a mode change 1 each.
            switch (pick(12)) {
            case 0:
            case 1: {
                const ObjectGroupEntry entry = makeEntry();
                list.AddEntry(entry);
                plain.add(entry);
                break;
            }
            case 2:
            case 3:
                list.AddObject(name, path);
                plain.addObject(name, path);
                break;
            case 4:
            case 5:
            case 6: {
                // Mostly from the entry that holds the path, as the dialogs do.
                const ObjectGroupEntry* owner = plain.findByPath(path);
                // Three times in four the owner's name is used when an owner exists; otherwise the
                // removal may target an entry that does not hold the path.
                const std::string from = owner != nullptr && pick(4) != 0 ? owner->strName : name;
                list.RemoveObject(from, path);
                plain.removeObject(from, path);
                break;
            }
            case 7: {
                ObjectGroupEntry entry = makeEntry();
                // Half the time the name is one from kNames, so it may collide with another
                // entry's.
                if (pick(2) == 0)
                    entry.strName = name; // its own name kept, or another entry's taken
                const std::string oldName = kNames[pick(kNames.size())];
                list.SetEntry(oldName, entry);
                plain.set(oldName, entry);
                break;
            }
            case 8: {
                ObjectGroupEntry entry = makeEntry();
                entry.strName = name;
                list.UpdateEntry(entry);
                plain.update(entry);
                break;
            }
            case 9:
                list.RemoveEntry(name);
                plain.remove(name);
                break;
            case 10:
                // Each hit of this case either ends the open batch or opens a new one over the
                // list.
                if (batch)
                    batch.reset();
                else
                    batch.emplace(list);
                break;
            default:
                // The mode changes only while no batch counts colorants.
                if (!batch)
                    data_->nColorMode = static_cast<int32_t>(pick(3));
                break;
            }
            // After each step both lists must hold the same entries in the same order.
            ASSERT_TRUE(SameEntries(list.GetEntries(), plain.entries)) << round << ":" << step;
            for (const ObjectPath& each : kPaths) {
                const ObjectGroupEntry* expected = plain.findByPath(each);
                const ObjectGroupEntry* found = list.FindEntryByPath(each);
                ASSERT_EQ(found == nullptr, expected == nullptr) << round << ":" << step;
                if (found != nullptr) { // the same entry: the same position in the list
                    // FindEntry of the front entry's name returns the front entry itself, since it
                    // comes first. The pointer difference is then the entry's index, which must
                    // equal the plain list's index.
                    ASSERT_EQ(found - list.FindEntry(list.GetEntries().front().strName),
                              expected - &plain.entries.front())
                        << round << ":" << step;
                }
            }
            // Name lookups must match the plain list, including for names that no entry holds.
            for (const std::string& each : kNames) {
                const ObjectGroupEntry* expected = plain.find(each);
                const ObjectGroupEntry* found = list.FindEntry(each);
                ASSERT_EQ(found == nullptr, expected == nullptr) << each;
                if (found != nullptr) {
                    ASSERT_EQ(found->vecObjectPaths, expected->vecObjectPaths) << each;
                }
            }
            // Names made from 1 upward must not be taken in the plain list.
            std::string group, object;
            list.MakeGroupName(group, 1);
            list.MakeObjectName(object, 1);
            EXPECT_EQ(plain.find(group), nullptr);
            EXPECT_EQ(plain.find(object), nullptr);
        }
    }
    // The run leaves the document data in CMYK mode.
    data_->nColorMode = ColorModeCMYK;
}

} // namespace
