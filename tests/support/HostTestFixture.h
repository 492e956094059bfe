// Test fixtures shared by the test folders.
#pragma once

#include "core/StrictMode.h"
#include "loader/HostReset.h"

#include <gtest/gtest.h>

// Every test starts from a host in its start state, in strict mode: a call through a destroyed
// callback or a DrawNow inside a drawing pass fails the test with an EmulatorError.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::resetHost();
        host::strictMode().setOn(true);
    }
};
