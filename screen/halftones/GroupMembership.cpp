#include "GroupMembership.h"

#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ObjectColorants.h"
#include "ScreenDocData.h"
#include "ScreenRowList.h"

#include <algorithm>

namespace {

// The spot colorants of the picks, in pick order, each once.
ColorantList PickedColorants(HostDocView view, const PickSelection& picks) {
    ColorantList colorants;
    for (const SelectedObject* pick : picks)
        CollectElementColorants(view, pick->path, colorants);
    ColorantList once;
    for (const std::string& colorant : colorants)
        if (std::find(once.begin(), once.end(), colorant) == once.end())
            once.push_back(colorant);
    return once;
}

// Rows for the colorants no row names yet, just before the last ("Default") row.
void AddMissingRows(ObjectGroupEntry& group, const ColorantList& colorants) {
    std::vector<SeparationScreen> added;
    for (const std::string& colorant : colorants) {
        const bool named =
            std::any_of(group.vecSeparations.begin(), group.vecSeparations.end(),
                        [&](const SeparationScreen& row) { return row.strColorName == colorant; });
        if (!named)
            added.push_back(FreshScreenRow(colorant));
    }
    auto at =
        group.vecSeparations.empty() ? group.vecSeparations.end() : group.vecSeparations.end() - 1;
    group.vecSeparations.insert(at, added.begin(), added.end());
}

// Moves the picks into the named group of the list, reading from the pages as they are: an
// object leaves any other entry, screened or not, so that it never belongs to two; a screened
// member of the group itself is taken out and put back, unless the group's rows may change (no
// default for spots), when its members start afresh and none counts as screened.
void MovePicksIntoGroup(HostDocView view, CObjectGroupList& list, const PickSelection& picks,
                        const std::string& name, bool spotUseDefault) {
    CObjectGroupList::RemovalBatch batch(list);
    for (const SelectedObject* pick : picks) {
        const ObjectPath& path = pick->path;
        const ObjectGroupEntry* owner = list.FindEntryByPath(path);
        if (owner != nullptr &&
            (owner->strName != name || (spotUseDefault && HasScreenInfo(view, path)))) {
            const std::string ownerName = owner->strName;
            list.RemoveObject(ownerName, path);
            const ObjectGroupEntry* left = list.FindEntry(ownerName);
            if (left != nullptr && left->vecObjectPaths.empty() && ownerName != name)
                list.RemoveEntry(ownerName);
        }
        list.AddObject(name, path);
    }
}

} // namespace

bool AddSelectionToGroup(HostDocView view, const std::string& name) {
    ScreenDocData* data = FindScreenDocData(view);
    if (data == nullptr || data->pSelection == nullptr)
        return false;
    CObjectGroupList& list = *data->pObjectList;
    const ObjectGroupEntry* group = list.FindEntry(name);
    if (group == nullptr)
        return false;
    const bool spotUseDefault = group->bIsSpotUseDefault != 0;
    // The moves are made on a copy of the list, which the list takes only once the pages hold
    // the group's screens: a write the host fails leaves the list as it was. Every moved object
    // ends in the group, whose screens replace whatever halftone its members had, so the pages
    // are written once, and not at all before the first new halftone is made.
    CObjectGroupList moved = list;
    MovePicksIntoGroup(view, moved, *data->pSelection, name, spotUseDefault);
    ObjectGroupEntry& target = *moved.FindEntry(name);
    if (!spotUseDefault)
        AddMissingRows(target, PickedColorants(view, *data->pSelection));
    ApplyScreensToObjects(view, target.vecObjectPaths, target);
    list = std::move(moved);
    return true;
}
