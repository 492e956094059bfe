// Test fixtures shared by the test folders.
#pragma once

#include "core/HostReset.h"

#include <gtest/gtest.h>

// Every test starts from a host in its start state.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { host::resetHost(); }
};
