// The "AcroView" table. Operations not built yet stay null.
#include "core/TableInstances.h"
#include "view/AcroViewOperations.h"

namespace host {

// The table is built once, on the first call, as a function-local static. Every caller gets the
// same object by reference, so a replaced entry is seen by every later user;
// DocViews::requestClose, for example, reads its close entry from here. Members not named in the
// initializer are value-initialized, which makes unnamed function-pointer entries null.
HostAcroViewTable& acroViewTable() {
    using namespace acroview;
    // Designated initializers must follow the order in which HostAcroViewTable declares its
    // members, so a new operation has to be placed at its declared position.
    static HostAcroViewTable table{
        .GetMenubar = GetMenubar,
        .MenubarAcquireMenu = MenubarAcquireMenu,
        .MenubarGetMenuIndex = MenubarGetMenuIndex,
        .MenubarAddMenu = MenubarAddMenu,
        .MenuNewWithText = MenuNewWithText,
        .MenuNew = MenuNew,
        .MenuGetTitle = MenuGetTitle,
        .MenuRelease = MenuRelease,
        .MenuItemNewWithText = MenuItemNewWithText,
        .MenuItemNew = MenuItemNew,
        .MenuAddItem = MenuAddItem,
        .MenuItemRelease = MenuItemRelease,
        .MenuItemRemove = MenuItemRemove,
        .MenuItemSetExecuteProc = MenuItemSetExecuteProc,
        .MenuItemSetComputeEnabledProc = MenuItemSetComputeEnabledProc,
        .MenuItemSetComputeMarkedProc = MenuItemSetComputeMarkedProc,
        .GetToolBar = GetToolBar,
        .GetToolBarByName = GetToolBarByName,
        .ToolBarNew = ToolBarNew,
        .ToolBarRegisterPosition = ToolBarRegisterPosition,
        .ToolBarGetButtonByName = ToolBarGetButtonByName,
        .ToolBarAddButton = ToolBarAddButton,
        .ToolBarGetButtonCount = ToolBarGetButtonCount,
        .ToolBarUpdateButtonStates = ToolBarUpdateButtonStates,
        .ToolButtonNew = ToolButtonNew,
        .ToolButtonSetExecuteProc = ToolButtonSetExecuteProc,
        .ToolButtonSetComputeEnabledProc = ToolButtonSetComputeEnabledProc,
        .ToolButtonSetComputeMarkedProc = ToolButtonSetComputeMarkedProc,
        .ToolButtonSetHelpText = ToolButtonSetHelpText,
        .ToolButtonRemove = ToolButtonRemove,
        .ToolButtonDestroy = ToolButtonDestroy,
        .RegisterTool = RegisterTool,
        .SetActiveTool = SetActiveTool,
        .GetActiveTool = GetActiveTool,
        .GetFallbackTool = GetFallbackTool,
        .RegisterNotification = RegisterNotification,
        .UnregisterNotification = UnregisterNotification,
        .RegisterSelectionServer = RegisterSelectionServer,
        .GetSelectionServer = GetSelectionServer,
        .AlertNote = AlertNote,
        .AlertConfirm = AlertConfirm,
        .BeginModal = BeginModal,
        .EndModal = EndModal,
        .GetLanguageScript = GetLanguageScript,
        .GetStandardCursor = GetStandardCursor,
        .SetCursor = SetCursor,
    };
    return table;
}

} // namespace host
