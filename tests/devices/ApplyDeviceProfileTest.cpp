// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "devices/DeviceProfile.h"
#include "tests/devices/RecordingEditor.h"

namespace quintarel {
namespace {

constexpr BitBox kHF7{ConfigByte::HF, 7};

// The numbers of an entry that the operations read.
struct Numbers {
  std::string_view name;
  std::int32_t flashSize = 0, flashPageWords = 0, flashPages = 0;
  std::int32_t eepSize = 0, eepPageSize = 0, eepPages = 0;
  std::uint8_t calCount = 0;
  friend bool operator==(const Numbers&, const Numbers&) = default;
};

Numbers NumbersOf(const DeviceEntry& entry) {
  return {entry.name,    entry.flashSize,   entry.flashPageWords, entry.flashPages,
          entry.eepSize, entry.eepPageSize, entry.eepPages,       entry.calCount};
}

class ApplyDeviceProfileTest : public ::testing::Test {
 protected:
  // As the window chooses a device: the name is looked up, and only an entry is applied.
  void Apply(std::string_view name) {
    chip = FindDeviceByName(name);
    if (chip != nullptr) {
      ApplyDeviceProfile(*chip, editor);
    }
  }

  // The log entries of one kind ("enable", "caption", ...) without the kind word.
  std::vector<std::string> LoggedOf(std::string_view kind) const {
    std::vector<std::string> found;
    const std::string prefix = std::string(kind) + " ";
    for (const std::string& entry : editor.log) {
      if (entry.starts_with(prefix)) {
        found.push_back(entry.substr(prefix.size()));
      }
    }
    return found;
  }

  // The kinds of the log in order, with runs of one kind written once.
  std::vector<std::string> KindRuns() const {
    std::vector<std::string> runs;
    for (const std::string& entry : editor.log) {
      const std::string kind = entry.substr(0, entry.find(' '));
      if (runs.empty() || runs.back() != kind) {
        runs.push_back(kind);
      }
    }
    return runs;
  }

  static std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
      words.push_back(word);
    }
    return words;
  }

  static std::vector<std::string> WithoutValues(std::vector<std::string> entries) {
    for (std::string& entry : entries) {
      entry = entry.substr(0, entry.find('='));
    }
    return entries;
  }

  const DeviceEntry* chip = nullptr;
  RecordingEditor editor;
};

TEST_F(ApplyDeviceProfileTest, RunsItsStepsInOrderAndDefaultTextsOverwritePinToggles) {
  Apply("ATTiny15L");

  EXPECT_EQ(KindRuns(), Words("check toggle check toggle enable caption text"));
  // Each pin is a change from unchecked, so its toggle rule rewrites the LF text.
  EXPECT_EQ(LoggedOf("check"), Words("LF2 LF3"));
  EXPECT_EQ(LoggedOf("toggle"), Words("LF=FB LF=F3"));
  EXPECT_EQ(WithoutValues(LoggedOf("enable")),
            Words("HF HF0 HF1 HF2 HF3 HF4 HF5 HF6 HF7 EF EF0 EF1 EF2 EF3 EF4 EF5 EF6 EF7 "
                  "LF LF0 LF1 LF2 LF3 LF4 LF5 LF6 LF7 LB0 LB1 LB2 LB3 LB4 LB5 LB6 LB7"));
  EXPECT_EQ(WithoutValues(LoggedOf("caption")),
            Words("LB0 LB1 LB2 LB3 LB4 LB5 LB6 LB7 LF0 LF1 LF2 LF3 LF4 LF5 LF6 LF7 "
                  "HF0 HF1 HF2 HF3 HF4 HF5 HF6 HF7 EF0 EF1 EF2 EF3 EF4 EF5 EF6 EF7"));
  EXPECT_EQ(LoggedOf("text"), Words("LF=50 HF=FF EF=FF"));
  EXPECT_EQ(editor.EditOf(ConfigByte::LF).text, "50");
}

TEST_F(ApplyDeviceProfileTest, NameNotInTheTableChangesNothing) {
  Apply("ATMega8");
  const RecordingEditor::State before = editor.state;
  for (const std::string_view name :
       {"", "atmega9", "attiny14", "ATTINY13 ", "ATTiny13 ", "ATTiny"}) {
    SCOPED_TRACE('"' + std::string(name) + '"');
    editor.log.clear();
    Apply(name);
    EXPECT_TRUE(editor.log.empty());
    EXPECT_EQ(editor.state, before);
    EXPECT_EQ(chip, nullptr);
  }
}

TEST_F(ApplyDeviceProfileTest, EmptyNameOnAFreshProfileLeavesItZero) {
  Apply("");
  EXPECT_EQ(chip, nullptr);
  EXPECT_EQ(editor.state, RecordingEditor::State{});
}

TEST_F(ApplyDeviceProfileTest, NumbersAndEditsFollowTheEntry) {
  struct Case {
    std::string_view name;
    Numbers numbers;
    bool hfEnabled, efEnabled;
    std::string_view lf, hf, ef;
  };
  const Case cases[] = {
      {"ATTiny13", {"ATTiny13", 1024, 16, 32, 64, 4, 16, 2}, true, false, "6A", "FF", "FF"},
      {"ATTiny12", {"ATTiny12", 1024, 16, 32, 64, 4, 16, 1}, false, false, "52", "FF", "FF"},
      {"ATMega640", {"ATMega640", 65536, 128, 256, 4096, 8, 512, 1}, true, true, "62", "99", "FF"},
      {"ATMega644", {"ATMega644", 65536, 128, 256, 2048, 8, 256, 1}, true, true, "62", "99", "FF"},
      {"ATMega128", {"ATMega128", 131072, 128, 512, 4096, 8, 512, 4}, true, true, "E1", "99", "FD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    editor.SetEditText(ConfigByte::LB, "3C");
    Apply(c.name);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(NumbersOf(*chip), c.numbers);
    EXPECT_EQ(editor.EditOf(ConfigByte::HF).enabled, c.hfEnabled);
    EXPECT_EQ(editor.EditOf(ConfigByte::EF).enabled, c.efEnabled);
    EXPECT_TRUE(editor.EditOf(ConfigByte::LF).enabled);
    EXPECT_EQ(editor.EditOf(ConfigByte::LF).text, c.lf);
    EXPECT_EQ(editor.EditOf(ConfigByte::HF).text, c.hf);
    EXPECT_EQ(editor.EditOf(ConfigByte::EF).text, c.ef);
    EXPECT_EQ(editor.EditOf(ConfigByte::LB).text, "3C");
  }
}

TEST_F(ApplyDeviceProfileTest, BoxesTakeTheEntrysCaptionsEnablesAndPins) {
  struct Case {
    std::string_view device;
    std::string_view box;
    RecordingEditor::Box expected;
  };
  const Case cases[] = {
      {"ATTiny13", "HF7", {"", false, false}},
      {"ATTiny13", "HF5", {"", false, false}},
      {"ATTiny13", "HF4", {"SELFPRGEN", true, false}},
      {"ATTiny13", "LF7", {"SPIEN", false, true}},
      {"ATTiny13", "EF0", {"", false, false}},
      {"ATTiny13", "EF7", {"", false, false}},
      {"ATTiny12", "LF5", {"SPIEN", true, false}},
      {"ATTiny15L", "LF5", {"SPIEN", true, false}},
      {"ATTiny12", "HF0", {"", false, false}},
      {"ATTiny12", "LB0", {"", false, false}},
      {"ATTiny12", "LB2", {"LOCKBIT2", true, false}},
      {"ATTiny15L", "LF3", {"", false, true}},
      {"ATTiny15L", "LF2", {"", false, true}},
      {"ATTiny15L", "LF4", {"RSTDISBL", true, false}},
      {"ATTiny26", "HF3", {"SPIEN", false, true}},
      {"ATTiny26", "HF5", {"", false, false}},
      {"ATTiny26", "LF7", {"PLLCK", true, false}},
      {"ATMega162", "EF0", {"", false, false}},
      {"ATMega162", "EF1", {"BODLEVEL0", true, false}},
      {"ATMega162", "EF4", {"M161C", true, false}},
      {"ATMega162", "HF7", {"ODCEN", true, false}},
      {"ATMega16", "HF7", {"OCDEN", true, false}},
      {"ATMega165", "EF0", {"RESERVED", true, false}},
      {"ATMega8", "LB5", {"BOOTLOCKBIT12", true, false}},
      {"ATMega8", "LB6", {"", false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + std::string(c.box));
    RecordingEditor fresh;
    ApplyDeviceProfile(*FindDeviceByName(c.device), fresh);
    EXPECT_EQ(fresh.BoxAt(*ParseBoxName(c.box)), c.expected);
  }
}

TEST_F(ApplyDeviceProfileTest, CheckedBoxStaysCheckedWhenTheNewEntryDisablesIt) {
  Apply("ATMega8");
  editor.SetBoxChecked(kHF7, true);
  Apply("ATTiny13");

  EXPECT_EQ(editor.BoxAt(kHF7), (RecordingEditor::Box{"", false, true}));
  EXPECT_EQ(editor.EditOf(ConfigByte::HF).text, "FF");
  // The commit keeps both disabled leftovers at 0: HF7, and HF5 that ATMega8 pinned.
  editor.Commit(ConfigByte::HF);
  EXPECT_EQ(editor.EditOf(ConfigByte::HF).text, "5F");
}

TEST_F(ApplyDeviceProfileTest, ApplyingTwiceGivesTheStateOfApplyingOnce) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    RecordingEditor once;
    RecordingEditor twice;
    ApplyDeviceProfile(entry, once);
    ApplyDeviceProfile(entry, twice);
    ApplyDeviceProfile(entry, twice);
    EXPECT_EQ(twice.state, once.state);
  }
}

}  // namespace
}  // namespace quintarel
