// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "link/OperationBracket.h"
#include "operations/LinkFailureText.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// The window's link reports every failed opening on standard error in the command line's
// English, the port named.
TEST(OpenFailureReport, WritesThePortAndTheReasonToStandardError) {
  LinkFixture f("ATMega8");
  f.link.portName = "/dev/ttyACM0";
  f.link.reportOpenFailure = ReportOpenFailure;
  f.programmer.Faults().portHeld = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ConnectProg(f.link));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "programmer port /dev/ttyACM0: held by another program\n");
}

}  // namespace
}  // namespace quintarel
