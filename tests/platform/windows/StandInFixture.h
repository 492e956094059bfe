// Each test starts from a fresh stand-in on the virtual clock, and leaves no action queued.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "win32/Clock.h"
#include "win32/ModalLoop.h"
#include "win32/OperatorQueue.h"
#include "win32/StandInReset.h"

// Derived fixtures call StandInTest::SetUp first, so the reset runs before they register classes
// or create windows.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        // Set after the reset, so time moves only through advance, Sleep, scheduled work or an
        // idle loop running to its timer.
        win32::clock::useVirtual();
    }
    void TearDown() override {
        // A leftover action means a test queued more than its boxes or loops consumed.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        // Reset again, so this test's windows, classes and timers cannot reach the next test.
        win32::resetStandIn();
    }
};

// The RegisterClassA result is not checked; fields other than the procedure and the name stay
// zero.
inline void registerTestClass(const char* name, WNDPROC proc) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = proc;
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// A window class whose procedure records the messages it gets, as "name:wParam".
struct MessageRecorder {
    static std::vector<std::string>& seen() {
        static std::vector<std::string> messages;
        return messages;
    }
    static LRESULT proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Reads the window's own text through DefWindowProcA, so each record names its window;
        // titles longer than 63 characters are cut to fit the buffer.
        char name[64] = "";
        DefWindowProcA(window, WM_GETTEXT, sizeof name, reinterpret_cast<LPARAM>(name));
        switch (message) {
        case WM_ACTIVATE:
            seen().push_back(std::string("activate ") + name + ":" + std::to_string(wParam));
            break;
        case WM_SETFOCUS:
            seen().push_back(std::string("setfocus ") + name);
            break;
        case WM_KILLFOCUS:
            seen().push_back(std::string("killfocus ") + name);
            break;
        case WM_DESTROY:
            seen().push_back(std::string("destroy ") + name);
            break;
        case WM_NCDESTROY:
            seen().push_back(std::string("ncdestroy ") + name);
            break;
        case WM_TIMER:
            // The current virtual time is appended, so tests can check when each timer fired, as
            // in "timer fast:2@300".
            seen().push_back(std::string("timer ") + name + ":" + std::to_string(wParam) + "@" +
                             std::to_string(win32::clock::now()));
            break;
        default:
            break;
        }
        // Every message still reaches DefWindowProcA after it is recorded, so recording never
        // changes how it is handled.
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static void registerClass() {
        registerTestClass("Recorder", proc);
        // Clears the records after registering, so each test's list starts empty.
        seen().clear();
    }
};

inline HWND createRecorder(const char* name, HWND parent = nullptr, int id = 0) {
    // Only a window with both a parent and a nonzero id becomes a child; a parent with id 0 gives
    // an owned popup, which the IsChild and destroy tests rely on.
    DWORD style = parent && id ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    return CreateWindowExA(0, "Recorder", name, style, 0, 0, 100, 50, parent,
                           reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
}
