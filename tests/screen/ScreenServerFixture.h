// Tests of the screening-server link: a fake server installation (FakeScreenServer.h) and the
// tables emptied around each test.
#pragma once

#include "FakeScreenServer.h"
#include "Win32TempRoot.h"

#include "ScreenServerTables.h"
#include "ServerIniText.h"

#include <win32/Clock.h>
#include <win32/OperatorQueue.h>
#include <win32/ProcessLog.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Fixture for the server-link tests, which load no host: each test starts on the virtual clock
// with a fresh temporary root and empty screen tables, and must use up every queued operator
// action.
class ScreenServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is made before any fake server is installed into it. The tables are emptied so
        // that one test's dot types and curves never reach the next.
        win32::resetStandIn();
        win32::clock::useVirtual();
        root_ = std::make_unique<Win32TempRoot>();
        ClearScreenTables();
    }
    void TearDown() override {
        // The queue is checked before the fakes and the root go, so an action that no dialog took
        // fails the test that queued it.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        ClearScreenTables();
        win32::clearProgramFakes();
        root_.reset();
        win32::resetStandIn();
    }

    void setDirectory(const std::string& value) { SetServerDirectory(value); }

    void installServer(int status, int delayMs, bool startsSilently = false) {
        InstallFakeServer(root_.get(), status, delayMs, startsSilently);
    }

    // A null text or caption becomes std::nullopt rather than an empty string.
    void answer(int id, const char* text = nullptr, const char* caption = nullptr) {
        win32::operatorQueue().push(
            win32::answerMessageBox(id, text ? std::optional<std::string>(text) : std::nullopt,
                                    caption ? std::optional<std::string>(caption) : std::nullopt));
    }

    std::unique_ptr<Win32TempRoot> root_;
};
