// Notifications: handlers of one number run in registration order; registrations are removed
// only by their exact four values.
#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Notifications.h"
#include "view/Alerts.h"

namespace {

// Filled by record, so a test sees both the order of calls and their arguments.
std::vector<std::string> events;

// Appends "clientdata:argument", where first is the notification's argument and data is the
// registration's client data.
void record(void* first, void* data) {
    events.push_back(std::string(static_cast<const char*>(data)) + ":" +
                     std::to_string(reinterpret_cast<intptr_t>(first)));
}

class NotificationsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        useHostTablesDirectly();
        events.clear();
    }
};

TEST_F(NotificationsTest, HandlersRunInRegistrationOrderWithTheirClientData) {
    // The same owner, callback and data are registered twice and kept twice. The DocClosing
    // registration is not sent, and owner 0 with a bare procedure is allowed.
    const HostCallback wrapped = HostCoreCreateCallback(5, HostProcOf(&record));
    HostAcroViewRegisterNotification(HostNotifyDocOpened, 5, wrapped, (void*)"a");
    HostAcroViewRegisterNotification(HostNotifyDocClosing, 5, wrapped, (void*)"other");
    HostAcroViewRegisterNotification(HostNotifyDocOpened, 0, HostProcOf(&record), (void*)"b");
    HostAcroViewRegisterNotification(HostNotifyDocOpened, 5, wrapped, (void*)"a"); // twice
    host::notifications().send(HostNotifyDocOpened, reinterpret_cast<void*>(7));
    EXPECT_EQ(events, (std::vector<std::string>{"a:7", "b:7", "a:7"}));

    events.clear();
    // Nothing is removed, because no registration has owner 5, wrapped and "b". The next call
    // removes only the earlier of the two "a" registrations, which leaves the order "b" then "a".
    HostAcroViewUnregisterNotification(HostNotifyDocOpened, 5, wrapped, (void*)"b"); // no match
    HostAcroViewUnregisterNotification(HostNotifyDocOpened, 5, wrapped, (void*)"a");
    host::notifications().send(HostNotifyDocOpened, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"b:0", "a:0"}));
}

TEST_F(NotificationsTest, RegistrationsMadeDuringAnEventWaitForTheNextOne) {
    // The handler registers itself again each time it runs. The first send runs it once, because
    // the new registration waits. The second send runs two registrations, and events reaches 3.
    static HostCallback self = nullptr;
    self = HostProcOf(+[](void*, void*) {
        events.push_back("handler");
        HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, self, nullptr);
    });
    HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, self, nullptr);
    host::notifications().send(HostNotifyAppInitialized, nullptr);
    EXPECT_EQ(events.size(), 1u);
    host::notifications().send(HostNotifyAppInitialized, nullptr);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(NotificationsTest, AHandlerThatRaisesEndsInTheHostAlertAndTheOthersStillRun) {
    // The first handler raises BadParameter through a bad atom. The send still runs "next", and
    // the raise becomes exactly one host alert.
    HostAcroViewRegisterNotification(
        HostNotifyDocClosing, 0, HostProcOf(+[](void*, void*) { HostCoreAtomToString(0xFFFF); }),
        nullptr);
    HostAcroViewRegisterNotification(HostNotifyDocClosing, 0, HostProcOf(&record), (void*)"next");
    host::notifications().send(HostNotifyDocClosing, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"next:0"});
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, "Bad parameter.");
}

} // namespace
