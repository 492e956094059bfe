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
    // Without the default for spots the group's rows may change: its members start afresh.
    if (!spotUseDefault)
        ResetScreensOfObjects(view, std::vector<ObjectPath>(group->vecObjectPaths));

    std::vector<ObjectPath> moved;
    // The pages do not change until the moved objects' screens are reset.
    CObjectGroupList::RemovalBatch batch(list);
    for (const SelectedObject* pick : *data->pSelection) {
        const ObjectPath& path = pick->path;
        const ObjectGroupEntry* owner = list.FindEntryByPath(path);
        // An object leaves any other entry, screened or not, so that it never belongs to two;
        // a screened member of the group itself is taken out and put back.
        if (owner != nullptr && (owner->strName != name || HasScreenInfo(view, path))) {
            const std::string ownerName = owner->strName;
            list.RemoveObject(ownerName, path);
            const ObjectGroupEntry* left = list.FindEntry(ownerName);
            if (left != nullptr && left->vecObjectPaths.empty() && ownerName != name)
                list.RemoveEntry(ownerName);
            moved.push_back(path);
        }
        list.AddObject(name, path);
    }
    ResetScreensOfObjects(view, moved);

    ObjectGroupEntry* target = list.FindEntry(name);
    if (!spotUseDefault)
        AddMissingRows(*target, PickedColorants(view, *data->pSelection));
    ApplyScreensToObjects(view, target->vecObjectPaths, *target);
    return true;
}
