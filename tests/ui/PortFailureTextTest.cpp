// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ui/PortFailureText.h"

namespace quintarel {
namespace {

TEST(PortFailureText, TellsWhatToDoForEachReasonTheLinkGives) {
  const struct {
    const char* reason;
    const char* text;
  } cases[] = {
      {"", ""},
      {"no such device", "The programmer's port does not exist: is the programmer plugged in?"},
      {"permission refused (the device belongs to group dialout; join that group and log in "
       "again)",
       "Access to the programmer's port is refused: join the group dialout and log in again"},
      {"permission refused", "Access to the programmer's port is refused"},
      {"held by another program (minicom, process 4242)",
       "The programmer's port is held by another program: minicom (process 4242)"},
      {"held by another program", "The programmer's port is held by another program"},
      {"not a serial line", "not a serial line"},
      {"Is a directory", "it is a folder"},  // the system's words become the window's
      {"unknown board option \"q\" (the options are crystal=FREQUENCY and clock=FREQUENCY)",
       "unknown board option \"q\" (the options are crystal=FREQUENCY and clock=FREQUENCY)"},
      {"/tmp/chip.state: line 3: no device line", "/tmp/chip.state: line 3: no device line"},
      {"something else entirely", "something else entirely"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(PortFailureText(c.reason).toStdString(), c.text);
  }
}

}  // namespace
}  // namespace quintarel
