// Messages of a control's own set that the stand-in does not implement are kept in a log, and
// the plug-in fixtures' check fails a test for each.
#include "StandInFixture.h"
#include "UnhandledMessageCheck.h"

#include "win32/UnhandledMessageLog.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace {

// Controls are children of a "#32770" parent created in SetUp; TearDown destroys it before the
// base teardown.
class UnhandledMessageTest : public StandInTest {
protected:
    HWND control(const char* className, int id) {
        HWND window =
            CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        // The failure names the class, so a control that could not be created shows which one.
        EXPECT_NE(window, nullptr) << className;
        return window;
    }
    void SetUp() override {
        StandInTest::SetUp();
        parent_ = CreateWindowExA(0, "#32770", "Parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(parent_);
        StandInTest::TearDown();
    }
    HWND parent_ = nullptr;
};

TEST_F(UnhandledMessageTest, AControlsOwnMessageItDoesNotImplementIsLoggedAndNoOtherIs) {
    struct Case {
        const char* className;
        UINT message;
        bool logged;
    };
    // Cases mix messages from a control's own set that its class does not implement (logged),
    // messages it implements, and messages outside its set; the last two are never logged.
    const Case cases[] = {
        {"Button", 0x00F8, true},                // BM_SETDONTCLICK
        {"Button", BM_GETCHECK, false},          // implemented
        {"Button", WM_USER + 5, false},          // not a button message
        {"Edit", 0x00BA, true},                  // EM_GETLINECOUNT
        {"Edit", EM_SETSEL, false},              // implemented
        {"ComboBox", 0x0164, true},              // CB_GETCOMBOBOXINFO
        {"ComboBox", CB_GETCOUNT, false},        // implemented
        {WC_LISTVIEWA, 0x1001, true},            // LVM_SETBKCOLOR
        {WC_LISTVIEWA, 0x2007, true},            // CCM_SETVERSION
        {WC_LISTVIEWA, LVM_GETITEMCOUNT, false}, // implemented
        {WC_TREEVIEWA, 0x1106, true},            // TVM_GETINDENT
        {WC_TABCONTROLA, 0x132B, true},          // TCM_SETPADDING
        {TRACKBAR_CLASSA, WM_USER + 3, true},    // TBM_GETTIC
        {TRACKBAR_CLASSA, TBM_GETPOS, false},    // implemented
    };
    // Incremented before each create, so ids start at 101, every control gets a distinct id, and
    // the logged controlId must equal it.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.message));
        // Cleared for each case, so the size counts only this send.
        win32::clearUnhandledMessages();
        SendMessageA(control(c.className, ++id), c.message, 0, 0);
        ASSERT_EQ(win32::unhandledMessages().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(win32::unhandledMessages()[0].className, c.className);
            EXPECT_EQ(win32::unhandledMessages()[0].controlId, id);
            EXPECT_EQ(win32::unhandledMessages()[0].message, c.message);
        }
    }
}

TEST_F(UnhandledMessageTest, TheFixturesCheckFailsNamingTheMessageAndTheControl) {
    SendMessageA(control(WC_LISTVIEWA, 1050), 0x1001, 0, 0);
    // The check reports each logged message as a nonfatal failure that names the message in hex
    // and the control's class and id, then empties the log, as the next line shows.
    EXPECT_NONFATAL_FAILURE(expectEveryControlMessageHandled(),
                            "does not handle the message 0x1001 to SysListView32 1050");
    EXPECT_TRUE(win32::unhandledMessages().empty());
}

} // namespace
