// Host notification numbers and what each passes as its first argument.
#pragma once

#include <cstdint>

enum HostNotification : uint32_t {
    HostNotifyAppInitialized = 0,   // first argument not read
    HostNotifyActiveDocChanged = 2, // HostDocView or null
    HostNotifyDocOpened = 4,        // HostDocView
    HostNotifyDocEvent6 = 6,        // HostDocView
    HostNotifyDocEvent7 = 7,        // HostDocView
    HostNotifyDocClosing = 8,       // HostDocView
    HostNotifyEvent14 = 14,         // first argument not read
    HostNotifyDocWillSaveA = 32,    // HostDocument, save into the document's own file
    HostNotifyDocWillSaveB = 56,    // HostDocument, save into another file
};
