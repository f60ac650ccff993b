// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "emulator/ChipStateFile.h"
#include "emulator/ProgrammerLineOpener.h"
#include "emulator/VirtualClock.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

// A fresh folder per test, removed afterwards.
class ChipStateFileTest : public ::testing::Test {
 protected:
  ChipStateFileTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("quintarel-chip-state-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
  }
  ~ChipStateFileTest() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  VirtualClock clock;

 private:
  std::filesystem::path folder_;
};

void Fill(EmulatedChip& chip) {
  chip.flash[0] = 0x0C;
  chip.flash[chip.flash.size() - 1] = 0x94;
  chip.eeprom[0x1FF] = 0x42;
  chip.lowFuse = 0xE4;
  chip.highFuse = 0xC9;
  chip.lockByte = 0xFC;
  chip.calibration = {0x01, 0x02, 0x03, 0x04};
}

void ExpectSameState(const EmulatedChip& a, const EmulatedChip& b) {
  EXPECT_EQ(a.flash, b.flash);
  EXPECT_EQ(a.eeprom, b.eeprom);
  EXPECT_EQ(a.lowFuse, b.lowFuse);
  EXPECT_EQ(a.highFuse, b.highFuse);
  EXPECT_EQ(a.extendedFuse, b.extendedFuse);
  EXPECT_EQ(a.lockByte, b.lockByte);
  EXPECT_EQ(a.calibration, b.calibration);
}

TEST_F(ChipStateFileTest, TextRoundTripsEveryPartOfTheState) {
  EmulatedChip saved(*FindDeviceByName("ATMega8"), clock);
  Fill(saved);
  const std::string text = FormatChipState(saved);
  EXPECT_EQ(text.substr(0, text.find("flash")),
            "chip-state 2\ndevice ATMega8\nfuses E4 C9 FF\nlock FC\ncalibration 01 02 03 04\n");
  EXPECT_EQ(text.substr(text.rfind("end ")).size(), std::string("end 9 01234567\n").size());
  EmulatedChip loaded(*FindDeviceByName("ATMega8"), clock);
  loaded.flash[5] = 0x00;  // a load replaces the memories whole
  OpenFailure reason;
  ASSERT_TRUE(ParseChipState(text, loaded, reason)) << reason;
  ExpectSameState(loaded, saved);
}

TEST_F(ChipStateFileTest, BitsTheChipLacksLoadAsOne) {
  EmulatedChip chip(*FindDeviceByName("ATTiny15L"), clock);
  OpenFailure reason;
  // Low fuse bits 3 and 2 and lock bits other than 2 and 1 are not the chip's.
  ASSERT_TRUE(ParseChipState("device ATTiny15L\nfuses 50 00 00\nlock 00\ncalibration 01 02 03 04\n",
                             chip, reason))
      << reason;
  EXPECT_EQ((std::array{chip.lowFuse, chip.highFuse, chip.extendedFuse, chip.lockByte}),
            (std::array<std::uint8_t, 4>{0x5C, 0xFF, 0xFF, 0xF9}));
}

TEST_F(ChipStateFileTest, BadTextChangesNothingAndSaysWhichLine) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"device ATMega88\n", "line 1: the state belongs to ATMega88, not to ATMega8"},
      {"lock FC\n", "no device line"},
      {"device\n", "line 1: the device line needs exactly one name"},
      {"device ATMega8\nfuses E4 C9\n", "line 2: not a line of a chip state"},
      {"device ATMega8\nlock 1G\n", "line 2: a byte is not two hexadecimal digits"},
      {"device ATMega8\n\neeprom 01FF 42 43\n", "line 3: the address is outside the eeprom"},
      {"device ATMega8\nflash 2000 00\n", "line 2: the address is outside the flash"},
      {"device ATMega8\nflash -1 00\n", "line 2: the address is outside the flash"},
      {"device ATMega8\nsignature 1E 93 07\n", "line 2: not a line of a chip state"},
  };
  for (const auto& c : cases) {
    EmulatedChip chip(*FindDeviceByName("ATMega8"), clock);
    Fill(chip);
    EmulatedChip before(*FindDeviceByName("ATMega8"), clock);
    Fill(before);
    OpenFailure reason;
    EXPECT_FALSE(ParseChipState(c.text, chip, reason)) << c.text;
    EXPECT_EQ(Said(reason), c.reason) << c.text;
    ExpectSameState(chip, before);
  }
}

// A state cut at any line end, or changed by hand, no longer matches its end line: it is refused
// and the chip keeps what it held. A file of the format before end lines is still taken when it
// holds every line a state has.
TEST_F(ChipStateFileTest, AStateCutOrChangedIsRefusedByItsEndLine) {
  EmulatedChip saved(*FindDeviceByName("ATMega8"), clock);
  Fill(saved);
  const std::string text = FormatChipState(saved);
  const std::string cut = "the file ends before its end line: it was cut short";
  const std::string altered = "the file does not match its end line: it was cut or changed";
  std::vector<std::pair<std::string, std::string>> cases;
  for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
    cases.emplace_back(text.substr(0, end + 1), cut);
  }
  std::string changedByte = text;
  changedByte[changedByte.find("flash 0000 0C") + 12] = 'D';
  std::string changedEnd = text;
  changedEnd[changedEnd.size() - 2] = changedEnd[changedEnd.size() - 2] == '0' ? '1' : '0';
  const std::string withoutHead = text.substr(text.find('\n') + 1);
  cases.insert(
      cases.end(),
      {
          {changedByte, altered},
          {changedEnd, altered},
          {text + "flash 0010 00\n", altered},
          {text.substr(0, text.rfind("end ")) + "end\n", altered},
          {withoutHead,
           "line " + std::to_string(std::count(withoutHead.begin(), withoutHead.end(), '\n')) +
               ": not a line of a chip state"},
          {"chip-state 3\ndevice ATMega8\n", "line 1: not a line of a chip state"},
          {"device ATMega8\nfuses E4 C9 FF\nlock FC\n", "no calibration line"},
          {"device ATMega8\ncalibration 01 02 03 04\nlock FC\n", "no fuses line"},
      });
  for (const auto& [cutText, said] : cases) {
    SCOPED_TRACE(cutText);
    EmulatedChip chip(*FindDeviceByName("ATMega8"), clock);
    OpenFailure reason;
    EXPECT_FALSE(ParseChipState(cutText, chip, reason));
    EXPECT_EQ(Said(reason), said);
    ExpectSameState(chip, EmulatedChip(*FindDeviceByName("ATMega8"), clock));
  }

  // The end line's sum is CRC-32 as zlib computes it (Python's zlib.crc32 gave 90B3F133), and
  // a line end more after it, as an editor adds, is no change.
  EmulatedChip chip(*FindDeviceByName("ATMega8"), clock);
  OpenFailure reason;
  EXPECT_TRUE(
      ParseChipState("chip-state 2\ndevice ATMega8\nfuses E1 D9 FF\nlock FF\n"
                     "calibration 9A 8C A3 95\nend 5 90B3F133\n\n",
                     chip, reason))
      << reason;
  EXPECT_TRUE(ParseChipState(text + "\n", chip, reason)) << reason;
  // A whole file of the earlier format.
  EXPECT_TRUE(ParseChipState(withoutHead.substr(0, withoutHead.rfind("end ")), chip, reason))
      << reason;
  ExpectSameState(chip, saved);
}

// The opener refuses a state file cut short and leaves it for the user to look at; a whole file
// of the earlier format loads and is saved back with its end line.
TEST_F(ChipStateFileTest, OpenerRefusesACutStateFileAndTakesAWholeEarlierOne) {
  const std::string path = Path("chip.state");
  EmulatedChip saved(*FindDeviceByName("ATMega8"), clock);
  Fill(saved);
  const std::string text = FormatChipState(saved);
  const std::string cutText = text.substr(0, text.find("eeprom"));
  std::ofstream(path) << cutText;
  {
    ProgrammerLineOpener opener(clock);
    OpenFailure reason;
    EXPECT_EQ(opener.Open("sim:ATMega8:" + path, reason), nullptr);
    EXPECT_EQ(Said(reason), path + ": the file ends before its end line: it was cut short");
  }
  std::ifstream left(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), cutText);

  std::ofstream(path) << text.substr(text.find('\n') + 1, text.rfind("end ") - text.find('\n') - 1);
  {
    ProgrammerLineOpener opener(clock);
    OpenFailure reason;
    ASSERT_NE(opener.Open("sim:ATMega8:" + path, reason), nullptr) << reason;
    ExpectSameState(*opener.Programmer()->Chip(), saved);
  }
  std::ifstream resaved(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(resaved), {}), text);
}

TEST_F(ChipStateFileTest, OpenerStartsFromTheFileAndSavesAtEveryClose) {
  const std::string name = "sim:ATMega8:" + Path("chip.state");
  {
    ProgrammerLineOpener opener(clock);
    OpenFailure reason;
    auto line = opener.Open(name, reason);
    ASSERT_NE(line, nullptr) << reason;
    EXPECT_FALSE(std::filesystem::exists(Path("chip.state"))) << "nothing to save yet";
    Fill(*opener.Programmer()->Chip());
    line.reset();
    EXPECT_TRUE(std::filesystem::exists(Path("chip.state")));
  }
  ProgrammerLineOpener opener(clock);
  OpenFailure reason;
  ASSERT_NE(opener.Open(name, reason), nullptr) << reason;
  EmulatedChip expected(*FindDeviceByName("ATMega8"), clock);
  Fill(expected);
  ExpectSameState(*opener.Programmer()->Chip(), expected);
}

TEST_F(ChipStateFileTest, OpenerRefusesABadFileAndLeavesIt) {
  const std::string path = Path("chip.state");
  std::ofstream(path) << "device ATTiny13\n";
  ProgrammerLineOpener opener(clock);
  OpenFailure reason;
  EXPECT_EQ(opener.Open("sim:ATMega8:" + path, reason), nullptr);
  EXPECT_EQ(Said(reason), path + ": line 1: the state belongs to ATTiny13, not to ATMega8");
  EXPECT_EQ(opener.Programmer(), nullptr);
  std::ifstream file(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "device ATTiny13\n");
  EXPECT_EQ(opener.Open("sim:none:" + path, reason), nullptr);
  EXPECT_EQ(Said(reason), "a programmer without a chip has no state file");
}

TEST_F(ChipStateFileTest, SaveIntoAMissingFolderFailsWithItsReason) {
  EmulatedChip chip(*FindDeviceByName("ATMega8"), clock);
  std::string reason;
  EXPECT_FALSE(SaveChipState(chip, Path("missing/chip.state"), reason));
  EXPECT_EQ(reason, Path("missing/chip.state") + ": No such file or directory");
}

// Two runs on one chip would each save their own and lose the other's writes: while one holds
// the state file, by any of its names, another is refused; once it is done, the next may.
TEST_F(ChipStateFileTest, ASecondRunOnTheSameStateFileIsRefusedUntilTheFirstEnds) {
  std::filesystem::create_symlink("chip.state", Path("link.state"));
  const std::string name = "sim:ATMega8:" + Path("chip.state");
  auto first = std::make_unique<ProgrammerLineOpener>(clock);
  OpenFailure reason;
  auto line = first->Open(name, reason);
  ASSERT_NE(line, nullptr) << reason;
  for (const std::string& path : {Path("chip.state"), Path("link.state")}) {
    ProgrammerLineOpener second(clock);
    EXPECT_EQ(second.Open("sim:ATMega8:" + path, reason), nullptr) << path;
    EXPECT_EQ(Said(reason), path + ": in use by another run of the emulated programmer");
    EXPECT_EQ(second.Programmer(), nullptr);
  }
  line.reset();
  first.reset();
  ProgrammerLineOpener next(clock);
  EXPECT_NE(next.Open(name, reason), nullptr) << reason;
}

// A FIFO would hold the run up for ever, and a folder is no chip's state.
TEST_F(ChipStateFileTest, AStateFileThatIsNoRegularFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(Path("fifo.state").c_str(), 0600), 0);
  std::filesystem::create_directory(Path("folder.state"));
  for (const std::string& path : {Path("fifo.state"), Path("folder.state")}) {
    ProgrammerLineOpener opener(clock);
    OpenFailure reason;
    EXPECT_EQ(opener.Open("sim:ATMega8:" + path, reason), nullptr) << path;
    EXPECT_EQ(Said(reason), path + ": not a regular file");
  }
}

// The state file may be a link the user made, with a mode the user chose; a file planted
// under a name the save might use for its temporary file is never written through.
TEST_F(ChipStateFileTest, SavingKeepsALinkAndTheModeAndWritesThroughNoPlantedName) {
  std::ofstream(Path("victim")) << "untouched";
  std::ofstream(Path("real.state")) << "device ATMega8\n";
  std::filesystem::permissions(
      Path("real.state"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("real.state", Path("chip.state"));
  for (const char* planted : {"chip.state.tmp", "real.state.tmp"}) {
    std::filesystem::create_symlink(Path("victim"), Path(planted));
  }
  EmulatedChip chip(*FindDeviceByName("ATMega8"), clock);
  Fill(chip);
  std::string reason;
  ASSERT_TRUE(SaveChipState(chip, Path("chip.state"), reason)) << reason;

  EXPECT_TRUE(std::filesystem::is_symlink(Path("chip.state")));
  std::ifstream saved(Path("real.state"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), FormatChipState(chip));
  EXPECT_EQ(std::filesystem::status(Path("real.state")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::ifstream victim(Path("victim"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "untouched");
}

}  // namespace
}  // namespace quintarel
