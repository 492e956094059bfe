/*
 * Returns every host subsystem to its start state by calling each singleton's reset, or clear for
 * the operator queue, in a fixed sequence where doc views go before documents.
 */
#include "loader/HostReset.h"

#include "core/Configuration.h"
#include "core/ExceptionFrames.h"
#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "core/Paths.h"
#include "core/Streams.h"
#include "core/StrictMode.h"
#include "core/TableRegistry.h"
#include "core/TextObjects.h"
#include "document/Documents.h"
#include "view/Alerts.h"
#include "view/Cursors.h"
#include "view/DocViews.h"
#include "view/FileDialogs.h"
#include "view/Input.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"
#include "view/PageViewProcedures.h"
#include "view/SelectionServers.h"
#include "view/Toolbars.h"
#include "view/Tools.h"
#include "win32/OperatorQueue.h"

namespace host {

void resetHost() {
    docViews().reset(); // views first: they refer to documents
    documents().reset();
    streams().reset();
    configuration().reset();
    tables().reset();
    // Only recorded frame addresses are dropped here; each frame's buffer lives on the stack of
    // the guarded block that owns it.
    exceptionFrames().reset();
    faults().reset();
    textObjects().reset();
    alerts().reset();
    notifications().reset();
    menus().reset();
    toolbars().reset();
    tools().reset();
    selectionServers().reset();
    cursors().reset();
    operatorAnswers().reset();
    // The operator queue lives in the win32 layer and is emptied with clear rather than reset.
    win32::operatorQueue().clear();
    pageViewProcedures().reset();
    input().reset();
    fileDialogs().reset();
    paths().reset();
    strictMode().reset();
}

} // namespace host
