// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/OperationBracket.h"
#include "operations/MemoryWriteOperation.h"

namespace quintarel {
namespace {

class Answer : public WriteQuestions {
 public:
  explicit Answer(bool yes) : yes_(yes) {}
  bool WriteToOtherChip(const std::string&) override {
    ++asked;
    return yes_;
  }
  bool WriteDespiteReview(const PlannedConfigWrite&) override { return yes_; }
  int asked = 0;

 private:
  bool yes_;
};

// Eight EEPROM bytes from address 0, as a file would give them.
TransferImage EightBytes(const DeviceEntry& chip) {
  TransferImage image;
  image.bytes.assign(std::size_t(chip.eepSize), 0xFF);
  for (std::uint8_t i = 0; i < 8; ++i) {
    image.bytes[i] = std::uint8_t(0x10 + i);
  }
  image.length = 8;
  return image;
}

TEST(MemoryWriteOperation, EndsWhereTheChipStopsItAndNeverCallsAFailureWritten) {
  using Stage = MemoryWriteOutcome::Stage;
  const struct {
    const char* what;
    const char* attached;
    const char* chosen;
    std::uint8_t lock;
    bool yes;
    bool verifyAfter;
    Stage stage;
    bool verified;
    bool written;  // the chip holds the file's bytes afterwards
  } cases[] = {
      {"written and verified", "ATMega328P", "ATMega328P", 0xFF, false, true, Stage::Done, true,
       true},
      {"written unverified", "ATMega328P", "ATMega328P", 0xFF, false, false, Stage::Done, false,
       true},
      {"locked", "ATMega328P", "ATMega328P", 0xFC, true, true, Stage::Check, false, false},
      {"another chip, declined", "ATMega328P", "ATMega88", 0xFF, false, true, Stage::Check, false,
       false},
      // The ATMega8's EEPROM instructions reach the ATMega328P's bytes alike.
      {"another chip, written all the same", "ATMega328P", "ATMega8", 0xFF, true, true, Stage::Done,
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualClock clock;
    EmulatedProgrammer programmer(clock, FindDeviceByName(c.attached));
    ProgrammerLink link(programmer, clock);
    programmer.Chip()->lockByte = c.lock;
    const DeviceEntry& chosen = *FindDeviceByName(c.chosen);
    const TransferImage image = EightBytes(chosen);
    Answer answer(c.yes);
    MemoryWriteOutcome outcome;
    ASSERT_TRUE(RunOperation(link, FinalBreak::Yes, [&] {
      outcome = WriteMemoryFromImage(link, chosen, Memory::Eeprom, image,
                                     {.eraseFirst = false, .verifyAfter = c.verifyAfter}, answer,
                                     Untranslated, {});
    }));
    EXPECT_EQ(outcome.stage, c.stage);
    EXPECT_EQ(outcome.verified, c.verified);
    EXPECT_EQ(answer.asked, std::string_view(c.attached) != c.chosen ? 1 : 0);
    const std::vector<std::uint8_t> held(programmer.Chip()->eeprom.begin(),
                                         programmer.Chip()->eeprom.begin() + 8);
    EXPECT_EQ(held == std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.begin() + 8),
              c.written);
  }
}

// A verify that finds other bytes names the lock bits only where they are set.
TEST(MemoryWriteOperation, AVerifyBlamesTheLockBitsOnlyWhereTheyAreSet) {
  for (const std::uint8_t lock : {std::uint8_t{0xFF}, std::uint8_t{0xFC}}) {
    VirtualClock clock;
    EmulatedProgrammer programmer(clock, FindDeviceByName("ATMega8"));
    ProgrammerLink link(programmer, clock);
    programmer.Chip()->lockByte = lock;
    const DeviceEntry& chip = *FindDeviceByName("ATMega8");
    MemoryVerify verify;
    ASSERT_TRUE(RunOperation(link, FinalBreak::Yes, [&] {
      verify = VerifyMemoryWithImage(link, chip, Memory::Eeprom, EightBytes(chip), 4, {});
    }));
    EXPECT_EQ(verify.result, kDifferenceFound);
    EXPECT_EQ(verify.found.count, 8);
    EXPECT_EQ(verify.found.listed.size(), 4u);
    EXPECT_EQ(std::string_view(VerifyFailureText(verify)),
              lock == 0xFF ? "Verification failed" : "Verification failed. Lock bits may be set");
  }
}

}  // namespace
}  // namespace quintarel
