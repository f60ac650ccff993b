// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/OperationBracket.h"
#include "operations/ConfigOperations.h"

namespace quintarel {
namespace {

using Cause = ConfigOutcome::Cause;

constexpr std::int32_t kSckHz = 250'000;  // the programmer's default rate

// Answers every question alike, and keeps what was asked.
class Answering : public WriteQuestions {
 public:
  explicit Answering(bool answer) : answer_(answer) {}
  bool WriteToOtherChip(const std::string& question) override {
    otherChip.push_back(question);
    return answer_;
  }
  bool WriteDespiteReview(const PlannedConfigWrite& plan) override {
    reviews.push_back(plan.review.hazards);
    return answer_;
  }
  std::vector<std::string> otherChip;
  std::vector<std::vector<Hazard>> reviews;

 private:
  bool answer_;
};

// The emulated programmer with a chip of one device in the socket, each operation run in a
// bracket of its own as a front end runs it.
struct Socket {
  explicit Socket(const char* attached)
      : programmer(clock, FindDeviceByName(attached)), link(programmer, clock) {}

  ConfigOutcome Run(const std::function<ConfigOutcome()>& operation) {
    ConfigOutcome outcome;
    EXPECT_TRUE(RunOperation(link, FinalBreak::Yes, [&] { outcome = operation(); }));
    return outcome;
  }
  // The write instructions (AC xx, but Programming Enable) that went out.
  int WritesSent() {
    int writes = 0;
    for (const auto& frame : programmer.Log().SentFrames()) {
      writes += frame[0] == 0xAC && frame[1] != 0x53;
    }
    return writes;
  }
  EmulatedChip& Chip() { return *programmer.Chip(); }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  ProgrammerLink link;
};

const DeviceEntry& Device(const char* name) {
  return *FindDeviceByName(name);
}

TEST(ConfigOperations, ReadsAndVerifiesCompareOnlyTheBytesGivenInTheChipsBits) {
  Socket socket("ATMega88");
  const DeviceEntry& chip = Device("ATMega88");
  socket.Chip().lowFuse = 0x62;
  socket.Chip().highFuse = 0xDF;
  socket.Chip().extendedFuse = 0xF9;
  socket.Chip().lockByte = 0xFC;

  const ConfigOutcome fuses = socket.Run([&] { return ReadFuses(socket.link, chip); });
  EXPECT_EQ(fuses.cause, Cause::Done);
  EXPECT_EQ(fuses.fuses, (FuseBytes{.high = 0xDF, .low = 0x62, .extended = 0xF9}));
  EXPECT_EQ(ConfigOutcomeText(fuses, Untranslated), "");
  const ConfigOutcome lock = socket.Run([&] { return ReadLock(socket.link, chip); });
  EXPECT_EQ(lock.cause, Cause::Done);
  EXPECT_EQ(lock.lock, 0xFC);

  const struct {
    const char* name;
    std::function<ConfigOutcome()> verify;
    Cause cause;
    const char* text;
  } cases[] = {
      {"high fuse only",
       [&] {
         return VerifyFuses(socket.link, chip, {std::nullopt, 0xDF});
       },
       Cause::Done, "Verification successful"},
      // The ATMega88 has three extended fuse bits: the others read as 1 whatever was meant.
      {"extended, bits it lacks",
       [&] {
         return VerifyFuses(socket.link, chip, {std::nullopt, std::nullopt, 0x01});
       },
       Cause::Done, "Verification successful"},
      {"low fuse differs",
       [&] {
         return VerifyFuses(socket.link, chip, {0xE2, 0xDF, 0xF9});
       },
       Cause::Differs, "Verification failed. Lock bits may be set"},
      {"lock", [&] { return VerifyLock(socket.link, chip, 0xFC); }, Cause::Done,
       "Verification successful"},
      {"lock differs", [&] { return VerifyLock(socket.link, chip, 0xFF); }, Cause::Differs,
       "Verification failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConfigOutcome outcome = socket.Run(c.verify);
    EXPECT_EQ(outcome.cause, c.cause);
    EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated), c.text);
  }
}

TEST(ConfigOperations, AChipThatDoesNotAnswerIsALinkFailureWithNothingWritten) {
  VirtualClock clock;
  EmulatedProgrammer programmer(clock, nullptr);
  ProgrammerLink link(programmer, clock);
  const DeviceEntry& chip = Device("ATMega8");
  Answering yes(true);
  for (const auto& operation : std::vector<std::function<ConfigOutcome()>>{
           [&] { return ReadFuses(link, chip); }, [&] { return VerifyLock(link, chip, 0xFF); },
           [&] {
             return WriteFuses(link, chip, {0xE1, 0xD9}, kSckHz, yes, Untranslated);
           },
           [&] { return WriteLock(link, chip, 0xFC, kSckHz, yes, Untranslated); }}) {
    ConfigOutcome outcome;
    ASSERT_TRUE(RunOperation(link, FinalBreak::Yes, [&] { outcome = operation(); }));
    EXPECT_EQ(outcome.cause, Cause::LinkFailed);
    EXPECT_EQ(outcome.link, kNoAnswer);
    EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated), "");
  }
  EXPECT_TRUE(yes.otherChip.empty() && yes.reviews.empty());
}

// Every way a write can end short of being made: nothing is written, and the outcome says why.
TEST(ConfigOperations, AWriteIsMadeOnlyToTheChosenUnlockedChipAndWhenItsHazardsAreAccepted) {
  const struct {
    const char* name;
    const char* attached;
    const char* chosen;
    std::uint8_t lock;  // the chip's
    bool answer;
    Cause cause;
    const char* text;
  } cases[] = {
      {"another chip, answered no", "ATMega328P", "ATMega8515", 0xFF, false, Cause::OtherChip,
       "The attached chip is an ATMega328P (1E 95 0F), not the chosen ATMega8515"},
      {"locked", "ATMega8", "ATMega8", 0xFC, true, Cause::Locked,
       "The chip is locked (LB=FC): erase it first"},
      {"RSTDISBL, answered no", "ATMega8", "ATMega8", 0xFF, false, Cause::NotConfirmed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Socket socket(c.attached);
    socket.Chip().lockByte = c.lock;
    const std::uint8_t high = socket.Chip().highFuse;
    Answering answers(c.answer);
    const ConfigOutcome outcome = socket.Run([&] {
      return WriteFuses(socket.link, Device(c.chosen), {std::nullopt, 0x59}, kSckHz, answers,
                        Untranslated);
    });
    EXPECT_EQ(outcome.cause, c.cause);
    EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated), c.text);
    EXPECT_EQ(socket.WritesSent(), 0);
    EXPECT_EQ(socket.Chip().highFuse, high);
  }
}

TEST(ConfigOperations, ABytesNotGivenIsWrittenAsTheChipHoldsItAndHarmlessBitsAskNothing) {
  Socket socket("ATMega8");
  socket.Chip().lowFuse = 0xE4;
  socket.Chip().highFuse = 0xD9;
  Answering no(false);
  const ConfigOutcome outcome = socket.Run([&] {
    return WriteFuses(socket.link, Device("ATMega8"), {std::nullopt, 0xD1}, kSckHz, no,
                      Untranslated);
  });
  EXPECT_EQ(outcome.cause, Cause::Done);
  EXPECT_TRUE(no.reviews.empty());  // EESAVE only
  EXPECT_EQ(outcome.meantFuses.low, 0xE4);
  EXPECT_EQ(outcome.fuses.high, 0xD1);
  EXPECT_EQ(socket.Chip().highFuse, 0xD1);
  EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated), "Fuses are written successfully");
}

TEST(ConfigOperations, AReadBackOtherThanMeantOrALinkLostInTheWriteIsNoSuccess) {
  // Lock bits come back to 1 only by an erase: writing FF over FC reads back FC.
  {
    Socket socket("ATMega8");
    socket.Chip().lockByte = 0xFC;
    Answering yes(true);
    const ConfigOutcome outcome = socket.Run(
        [&] { return WriteLock(socket.link, Device("ATMega8"), 0xFF, kSckHz, yes, Untranslated); });
    EXPECT_EQ(outcome.cause, Cause::Differs);
    EXPECT_EQ(outcome.lock, 0xFC);
    EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated),
              "Writing failed. Lock bits may be already set");
  }
  // The first fuse write gets no reply: the write may be made in part.
  {
    Socket socket("ATMega8");
    Answering yes(true);
    // Signature check (entry, 3 reads), lock read (entry, 1), fuse read (entry, 2), entry.
    socket.programmer.Faults().noReplyAtFrame = 4 + 2 + 3 + 1 + 1;
    const ConfigOutcome outcome = socket.Run([&] {
      return WriteFuses(socket.link, Device("ATMega8"), {0xE1, 0xD1}, kSckHz, yes, Untranslated);
    });
    EXPECT_EQ(outcome.cause, Cause::WriteFailed);
    EXPECT_EQ(outcome.failure, TransferFailure::NoReply);
    EXPECT_EQ(socket.WritesSent(), 1);
  }
}

// A forced write that locks the chip out reads back as written in its own programming session,
// succeeds and says why the chip will not answer again; after the next reset it is silent.
TEST(ConfigOperations, AForcedLockOutWriteSucceedsSaysWhyAndTheChipIsSilentAfterwards) {
  const struct {
    const char* device;
    GivenFuses given;
    Hazard hazard;
    const char* text;
  } cases[] = {
      {"ATMega8",
       {std::nullopt, 0x59},
       Hazard::ResetPinDisabled,
       "Fuses are written. RSTDISBL is programmed: the chip no longer answers serial "
       "programming"},
      {"ATMega88",
       {std::nullopt, 0x9F},
       Hazard::DebugWireTakesReset,
       "Fuses are written. debugWIRE is enabled: the chip no longer answers serial programming"},
      // The ATtiny12's SPIEN is the user's to clear.
      {"ATTiny12",
       {0x72},
       Hazard::SerialProgrammingOff,
       "Fuses are written. SPIEN is unprogrammed: the chip no longer answers serial "
       "programming"},
      {"ATMega8",
       {0xEF},
       Hazard::NeedsBoardClock,
       "Fuses are written. The chip now runs on a clock from the board (External crystal or "
       "resonator): it answers only with that clock present"},
      // 128 kHz divided by 8 is 16 kHz: 10 kHz is more than a quarter of it, 2 kHz is not.
      {"ATMega88",
       {0x63},
       Hazard::SckTooFast,
       "Fuses are written. The chip's new clock needs an SCK frequency of 2 kHz or slower"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Socket socket(c.device);
    const DeviceEntry& chip = Device(c.device);
    Answering yes(true);
    const ConfigOutcome outcome = socket.Run(
        [&] { return WriteFuses(socket.link, chip, c.given, kSckHz, yes, Untranslated); });
    EXPECT_EQ(outcome.cause, Cause::Done);
    ASSERT_EQ(yes.reviews.size(), 1u);
    EXPECT_EQ(yes.reviews[0], std::vector<Hazard>{c.hazard});
    EXPECT_TRUE(FusesAgree(chip, outcome.meantFuses, outcome.fuses));
    EXPECT_EQ(ConfigOutcomeText(outcome, Untranslated), c.text);

    const ConfigOutcome after = socket.Run([&] { return ReadFuses(socket.link, chip); });
    EXPECT_EQ(after.cause, Cause::LinkFailed);
    EXPECT_EQ(after.link, kNoAnswer);
  }
}

}  // namespace
}  // namespace quintarel
