#include "win32/StandInReset.h"

#include "Activation.h"
#include "ClockWork.h"
#include "GdiObjects.h"
#include "Hooks.h"
#include "Keyboard.h"
#include "RunningPrograms.h"
#include "Timers.h"
#include "WindowClasses.h"
#include "WindowTable.h"

#include "win32/ColourDialogLog.h"
#include "win32/MessageBoxLog.h"
#include "win32/ModuleStateSlot.h"
#include "win32/OperatorQueue.h"
#include "win32/PopupMenuLog.h"
#include "win32/ProcessLog.h"
#include "win32/RegistryLog.h"
#include "win32/ResourceTables.h"
#include "win32/UnhandledMessageLog.h"

namespace win32 {

void resetStandIn() {
    for (HWND handle : WindowTable::instance().handles())
        if (Window* window = findWindow(handle); window && !(window->style & WS_CHILD))
            DestroyWindow(handle);
    resetActivation();
    resetKeyboard();
    resetMessageQueue();
    resetTimers();
    resetClock();
    resetHooks();
    resetWindowClasses();
    clearMessageBoxLog();
    operatorQueue().clear();
    resetGdi();
    SetCursor(nullptr);
    clearSharedCursorsDestroyed();
    clearRegistryLog();
    clearProcessLog();
    clearProgramFakes();
    forgetRunningPrograms();
    resetModuleStateSlot();
    clearPopupMenuLog();
    clearColourDialogLog();
    clearUnhandledMessages();
}

} // namespace win32
