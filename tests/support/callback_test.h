// A fixture for tests of objects that call back: a fresh host simulation for each test, and
// at its end every host handle the test handed over must have been released.
#pragma once

#include <gtest/gtest.h>

#include "support/host.h"

namespace tramu_test {

class CallbackTest : public ::testing::Test {
protected:
    CallbackTest() { host().reset(); }  // before a derived fixture makes its own handles
    void TearDown() override { EXPECT_EQ(host().live(), 0) << "host handles left unreleased"; }

    static Host& host() { return Host::get(); }
};

}  // namespace tramu_test
