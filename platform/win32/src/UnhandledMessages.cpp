/*
 * Notes messages that fall in a control class's own message range, and for common controls also
 * the shared CCM_* range. Each match is kept in one process-wide list that callers read, clear,
 * and turn into text with describe.
 */
#include "UnhandledMessages.h"

#include "win32/UnhandledMessageLog.h"

#include <cstdio>

namespace win32 {

namespace {

// Created on first use and kept for the life of the process.
std::vector<UnhandledMessage>& log() {
    static std::vector<UnhandledMessage> messages;
    return messages;
}

struct OwnMessages {
    const char* className;
    UINT first, last;
    bool commonControl; // also takes the CCM_* messages of every common control
};

// The message ranges each standard control class defines for itself.
constexpr OwnMessages ownMessages[] = {
    {"Button", 0x00F0, 0x00FF, false},           // BM_*
    {"Edit", 0x00B0, 0x00DF, false},             // EM_*
    {"Static", 0x0170, 0x017F, false},           // STM_*
    {"ComboBox", 0x0140, 0x016F, false},         // CB_*
    {"ListBox", 0x0180, 0x01AF, false},          // LB_*
    {"SysListView32", 0x1000, 0x10FF, true},     // LVM_*
    {"SysTreeView32", 0x1100, 0x11FF, true},     // TVM_*
    {"SysHeader32", 0x1200, 0x12FF, true},       // HDM_*
    {"SysTabControl32", 0x1300, 0x13FF, true},   // TCM_*
    {"msctls_trackbar32", 0x0400, 0x04FF, true}, // TBM_*
    {"msctls_progress32", 0x0400, 0x04FF, true}, // PBM_*
    {"tooltips_class32", 0x0400, 0x04FF, true},  // TTM_*
};

constexpr UINT commonFirst = 0x2000, commonLast = 0x20FF; // CCM_*

} // namespace

// Class names are compared exactly, with case. The first class that matches decides, so a message
// outside its ranges is dropped, and classes not in the table record nothing. Example: 0x1102 or
// 0x2005 sent to a SysTreeView32 is noted.
void noteIfOwnMessage(const Window& window, UINT message) {
    for (const OwnMessages& own : ownMessages) {
        if (window.className != own.className)
            continue;
        if ((message >= own.first && message <= own.last) ||
            (own.commonControl && message >= commonFirst && message <= commonLast))
            log().push_back({window.className, window.id, message});
        return;
    }
}

// The number is hexadecimal with at least four digits, for example "message 0x1102 to
// SysTreeView32 7".
std::string UnhandledMessage::describe() const {
    char number[16];
    std::snprintf(number, sizeof number, "0x%04X", message);
    return std::string("message ") + number + " to " + className + " " + std::to_string(controlId);
}

const std::vector<UnhandledMessage>& unhandledMessages() {
    return log();
}

void clearUnhandledMessages() {
    log().clear();
}

} // namespace win32
