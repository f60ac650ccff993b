// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "ui/PortFailureText.h"

namespace quintarel {
namespace {

// The window's line below "Controlles is not connected": what to do about a port that is
// missing, refused or held; the system's errors in our words where we have them; the rest as the
// command line says it.
TEST(PortFailureText, TellsWhatToDoForEachCauseTheLinkGives) {
  using Cause = OpenFailure::Cause;
  OpenFailure badLine = OpenFailure::OfFile("/tmp/chip.state", Cause::NotStateLine);
  badLine.line = 3;
  const struct {
    std::optional<OpenFailure> failure;
    std::string text;
  } cases[] = {
      {std::nullopt, ""},
      {OpenFailure(Cause::NoDevice),
       "The programmer's port does not exist: is the programmer plugged in?"},
      {OpenFailure(Cause::PermissionRefused, "dialout"),
       "Access to the programmer's port is refused: join the group dialout and log in again"},
      {OpenFailure(Cause::PermissionRefused), "Access to the programmer's port is refused"},
      {OpenFailure(Cause::Held, "minicom", "4242"),
       "The programmer's port is held by another program: minicom (process 4242)"},
      {OpenFailure(Cause::Held), "The programmer's port is held by another program"},
      {OpenFailure(Cause::NotSerialLine), "not a serial line"},
      {OpenFailure::SystemError(EISDIR), "it is a folder"},  // the system's words become ours
      {OpenFailure::SystemError(ENOTTY), "it is not a serial line"},
      {OpenFailure::SystemError(E2BIG), std::strerror(E2BIG)},
      {OpenFailure(Cause::UnknownBoardOption, "q"),
       "unknown board option \"q\" (the options are crystal=FREQUENCY and clock=FREQUENCY)"},
      {badLine, "/tmp/chip.state: line 3: not a line of a chip state"},
      {OpenFailure(), "cannot be opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PortFailureText(c.failure).toStdString(), c.text);
  }
}

}  // namespace
}  // namespace quintarel
