/*
 * Shows a right-click popup of three object commands over the page view when the view's document
 * has picks. The popup, its items and their texts are made for one showing and released after the
 * host's popup call returns. The procedures are passed as plain addresses rather than as the
 * callbacks from ScreenCallbacks. The handler answers 1 whether or not a popup was shown.
 */
#include "ScreenPopupMenu.h"

#include "PluginStartup.h"
#include "ScreenCommandStates.h"
#include "ScreenCommands.h"
#include "ScreenDocData.h"
#include "ScreenResources.h"
#include "ScreenStrings.h"

#include <vector>

namespace {

struct PopupItemSpec {
    const char* name;
    UINT text;
    UINT icon;
    HostExecuteProc execute;
    HostComputeEnabledProc enabled; // null: always enabled
};

const PopupItemSpec kPopupItems[] = {
    {"HLVN:Kelvostitem1", IDS_OBJECT_SETTINGS, IDB_OBJECT_SETTINGS, ObjectGroupSettingsExecute,
     nullptr},
    {"HLVN:Kelvostitem2", IDS_ADD_TO_GROUP, IDB_ADD_TO_GROUP, AddToGroupExecute, AddToGroupEnabled},
    {"HLVN:Kelvostitem3", IDS_OBJECT_PROPERTIES, IDB_OBJECT_PROPERTIES, ObjectPropertiesExecute,
     nullptr},
};

bool HasPicks(HostDocView view) {
    const ScreenDocData* data = FindScreenDocData(view);
    return data != nullptr && data->pSelection && !data->pSelection->empty();
}

} // namespace

HostBool ScreenToolRightClick(HostToolRec* /*tool*/, HostPageView pageView, int32_t x, int32_t y) {
    // Without picks, nothing is shown, but the handler still answers 1.
    if (!HasPicks(HostAcroViewPageViewGetDocView(pageView)))
        return 1;
    std::vector<HostText> texts;
    // The first text is the popup's title. Every text is collected so that all can be destroyed
    // once the popup has closed.
    texts.push_back(HostASExtraTextFromString(LoadScreenString(IDS_OBJECT_SETTINGS), 0));
    const HostMenu popup =
        HostAcroViewMenuNewWithText(texts.back(), "HLVN:Kelvostmenu", gExtensionId);
    std::vector<HostMenuItem> items;
    for (const PopupItemSpec& spec : kPopupItems) {
        texts.push_back(HostASExtraTextFromString(LoadScreenString(spec.text), 0));
        // Every row has an icon id, so unlike the main menu there is no zero test before loading.
        HBITMAP icon = LoadScreenBitmap(spec.icon);
        const HostMenuItem item = HostAcroViewMenuItemNewWithText(texts.back(), spec.name, nullptr,
                                                                  1, 0, 0, icon, gExtensionId);
        if (icon != nullptr)
            DeleteObject(icon); // the host copied it
        // The popup lives only while it is shown: its procedures are plain addresses.
        HostAcroViewMenuItemSetExecuteProc(item, HostProcOf(spec.execute), nullptr);
        if (spec.enabled != nullptr)
            HostAcroViewMenuItemSetComputeEnabledProc(item, HostProcOf(spec.enabled), nullptr);
        HostAcroViewMenuAddItem(popup, item, HostMenuAppend);
        items.push_back(item);
    }
    // The items and texts must stay alive until this call returns, so they are released only after
    // it.
    HostAcroViewPageViewDoPopupMenu(pageView, popup, x, y, 1, 1);
    for (HostMenuItem item : items)
        HostAcroViewMenuItemRelease(item);
    HostAcroViewMenuRelease(popup);
    for (HostText text : texts)
        HostASExtraTextDestroy(text);
    return 1;
}
