// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/ChipSession.h"
#include "cli/CliOutput.h"
#include "tests/link/FakePortFinder.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// Opens the emulated programmer's lines and counts the openings; at the one given, the
// programmer is first plugged in again, as a user may do between two commands.
class ReplugOpener final : public LineOpener {
 public:
  ReplugOpener(EmulatedProgrammer& programmer, int replugAt, std::function<void()> afterReplug)
      : programmer_(programmer), replugAt_(replugAt), afterReplug_(std::move(afterReplug)) {}

  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override {
    if (++openings == replugAt_) {
      programmer_.Replug();
      afterReplug_();
    }
    return programmer_.Open(name, failure);
  }
  int openings = 0;

 private:
  EmulatedProgrammer& programmer_;
  int replugAt_;
  std::function<void()> afterReplug_;
};

struct Ended {
  int status;
  std::string err;
};

Ended RunOn(LinkFixture& f, LineOpener& opener, const std::vector<std::string_view>& args) {
  ProgrammerLink link(opener, f.clock);
  link.portName = "sim";
  const ParsedCommandLine commandLine = ParseCommandLine(args);
  std::ostringstream out;
  std::ostringstream err;
  CliOutput output(out, err, commandLine.options, false);
  FakePortFinder noPorts;
  RunCommands(commandLine, link, noPorts, output);
  const int status = output.Finish();
  return {status, err.str()};
}

// The link's own causes in the window's words (tests/ui/LinkFailureMessageTest.cpp), with the
// exit status of their kind: a stray reply fails the command, a programmer that forgot its
// settings is the programmer's failure, as one that cannot be opened.
TEST(LinkCause, IsSaidAsTheWindowSaysItWithTheExitStatusOfItsKind) {
  {
    SCOPED_TRACE("the entry's reply sent twice");
    LinkFixture f("ATMega8");
    f.programmer.Faults().repeatedReplyAtFrame = 1;
    ReplugOpener opener(f.programmer, 0, [] {});
    const Ended run = RunOn(f, opener, {"read-id"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "programmer-cli: read-id: The programmer sent bytes that no frame asked for; "
              "nothing was taken from them\n");
  }
  {
    SCOPED_TRACE("the settings not taken again after a re-plug");
    int openingsOfReadId = 0;
    {
      LinkFixture f("ATMega8");
      ReplugOpener counting(f.programmer, 0, [] {});
      ASSERT_EQ(RunOn(f, counting, {"read-id"}).status, 0);
      openingsOfReadId = counting.openings;
    }
    LinkFixture f("ATMega8");
    ReplugOpener opener(f.programmer, openingsOfReadId + 1, [&] {
      f.programmer.Faults().noReplyAtFrame = f.programmer.FramesSeen() + 1;
    });
    const Ended run = RunOn(f, opener, {"read-id", "read-cal"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err,
              "programmer-cli: read-cal: The programmer did not take the SCK and voltage settings "
              "again after it was plugged in\n");
  }
}

}  // namespace
}  // namespace quintarel
