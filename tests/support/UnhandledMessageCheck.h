// The plug-in fixtures' check that every control message a plug-in sent is one the Win32
// stand-in implements: one it does not would be answered with 0 and hide what is missing.
#pragma once

#include <win32/UnhandledMessageLog.h>

#include <gtest/gtest.h>

inline void expectEveryControlMessageHandled() {
    for (const win32::UnhandledMessage& unhandled : win32::unhandledMessages())
        ADD_FAILURE() << "the Win32 stand-in does not handle the " << unhandled.describe();
    win32::clearUnhandledMessages();
}
