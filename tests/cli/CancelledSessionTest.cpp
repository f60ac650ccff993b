// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/ChipSession.h"
#include "cli/CliOutput.h"
#include "link/ForwardingLine.h"
#include "tests/link/FakePortFinder.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// Opens the emulated programmer's lines so that the cancel is asked for as the frame given is
// written, as a signal handler would set it while the link waits for that frame's reply.
class CancellingOpener final : public LineOpener {
 public:
  CancellingOpener(LineOpener& lines, int atFrame) : lines_(lines), atFrame_(atFrame) {}

  ProgrammerPort* port = nullptr;  // the link's

  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& reason) override {
    std::unique_ptr<SerialLine> line = lines_.Open(name, reason);
    return line ? std::make_unique<Line>(std::move(line), *this) : nullptr;
  }

 private:
  class Line final : public ForwardingLine {
   public:
    Line(std::unique_ptr<SerialLine> line, CancellingOpener& opener)
        : ForwardingLine(std::move(line)), opener_(opener) {}
    std::size_t Write(const std::uint8_t* data, std::size_t n) override {
      if (++opener_.frames_ == opener_.atFrame_) {
        opener_.port->Cancel();
      }
      return ForwardingLine::Write(data, n);
    }

   private:
    CancellingOpener& opener_;
  };

  LineOpener& lines_;
  const int atFrame_;
  int frames_ = 0;
};

// On the emulator's wire log: after the frame the cancel came at, the link sends nothing more,
// lets the chip run and closes the port; the file being read keeps what it held.
TEST(CancelledSession, EndsWithTheBreakAndTheCloseAndLeavesTheFile) {
  std::string pattern = fs::temp_directory_path() / "quintarel-cli-cancel-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const std::string target = (folder / "target.hex").string();
  std::ofstream(target) << "old";

  LinkFixture f("ATMega8");
  CancellingOpener opener(f.programmer, 200);
  ProgrammerLink link(opener, f.clock);
  opener.port = &link.port;
  link.portName = "sim";
  const std::vector<std::string_view> args{"read-flash", target, "read-id"};
  const ParsedCommandLine commandLine = ParseCommandLine(args);
  std::ostringstream out;
  std::ostringstream err;
  CliOutput output(out, err, commandLine.options, false);
  FakePortFinder noPorts;
  RunCommands(commandLine, link, noPorts, output);

  EXPECT_EQ(output.Finish(), 130);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "programmer-cli: read-flash " + target + ": cancelled\n");
  EXPECT_EQ(f.SentFrames().size(), 200u);
  const Lines script = f.Script();
  ASSERT_GE(script.size(), 2u);
  EXPECT_EQ(Lines(script.end() - 2, script.end()), (Lines{"break set", "close"}));
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quintarel
