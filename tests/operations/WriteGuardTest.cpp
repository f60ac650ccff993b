// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/OperationBracket.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"

namespace quintarel {
namespace {

// The emulated programmer with a chip of one device in the socket, and the link to it.
struct Socket {
  explicit Socket(const char* attached)
      : programmer(clock, FindDeviceByName(attached)), link(programmer, clock) {}

  WriteCheck Check(const char* chosen, PlannedWrite write) {
    WriteCheck check;
    EXPECT_TRUE(RunOperation(link, FinalBreak::Yes, [&] {
      check = CheckChipBeforeWrite(link, *FindDeviceByName(chosen), write);
    }));
    return check;
  }
  // The first byte of each frame the check sent.
  std::vector<int> Instructions() {
    std::vector<int> sent;
    for (const auto& frame : programmer.Log().SentFrames()) {
      sent.push_back(frame[0]);
    }
    return sent;
  }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  ProgrammerLink link;
};

TEST(WriteGuard, TheChipInTheSocketMustBeTheChosenOneAndTakeTheWrite) {
  using Outcome = WriteCheck::Outcome;
  const struct {
    const char* attached;
    const char* chosen;
    std::uint8_t lock;
    PlannedWrite write;
    Outcome outcome;
    bool lockRead;
  } cases[] = {
      {"ATMega8", "ATMega8", 0xFF, PlannedWrite::Memory, Outcome::Clear, true},
      {"ATMega328P", "ATMega8515", 0xFF, PlannedWrite::Fuses, Outcome::OtherChip, false},
      {"ATMega328P", "ATMega8515", 0xFF, PlannedWrite::Erase, Outcome::OtherChip, false},
      // Lock mode 2 (LB1 programmed) and mode 3: no memory or fuse write takes.
      {"ATMega8", "ATMega8", 0xFE, PlannedWrite::Memory, Outcome::Locked, true},
      {"ATMega8", "ATMega8", 0xFC, PlannedWrite::Fuses, Outcome::Locked, true},
      {"ATMega328P", "ATMega328P", 0xFC, PlannedWrite::Memory, Outcome::Locked, true},
      // Only the boot lock bits: serial programming is not concerned.
      {"ATMega328P", "ATMega328P", 0xC3, PlannedWrite::Memory, Outcome::Clear, true},
      // An erase clears the lock, and more lock bits can always be programmed.
      {"ATMega8", "ATMega8", 0xFC, PlannedWrite::MemoryAfterErase, Outcome::Clear, false},
      {"ATMega8", "ATMega8", 0xFC, PlannedWrite::Erase, Outcome::Clear, false},
      {"ATMega8", "ATMega8", 0xFC, PlannedWrite::Lock, Outcome::Clear, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.attached) + " as " + c.chosen + ", LB " + std::to_string(c.lock));
    Socket socket(c.attached);
    socket.programmer.Chip()->lockByte = c.lock;
    const WriteCheck check = socket.Check(c.chosen, c.write);
    EXPECT_EQ(check.outcome, c.outcome);
    EXPECT_EQ(check.attached, FindDeviceByName(c.attached));
    EXPECT_EQ(check.signature, FindDeviceByName(c.attached)->signature);
    std::vector<int> expected = {0xAC, 0x30, 0x30, 0x30};
    if (c.lockRead) {
      expected.insert(expected.end(), {0xAC, 0x58});
    }
    EXPECT_EQ(socket.Instructions(), expected);
  }
}

TEST(WriteGuard, NoChipIsAFailureOfTheLinkNotAnotherChip) {
  VirtualClock clock;
  EmulatedProgrammer programmer(clock, nullptr);
  ProgrammerLink link(programmer, clock);
  WriteCheck check;
  ASSERT_TRUE(RunOperation(link, FinalBreak::Yes, [&] {
    check = CheckChipBeforeWrite(link, *FindDeviceByName("ATMega8"), PlannedWrite::Memory);
  }));
  EXPECT_EQ(check.outcome, WriteCheck::Outcome::LinkFailed);
  EXPECT_EQ(check.link, kNoAnswer);
}

// The lowest two of a chip's lock bits are LB1 and LB2: bits 0 and 1, but 1 and 2 on the
// ATtiny12 and ATtiny15L (their data sheets' lock bit tables).
TEST(WriteGuard, LockModeIsReadFromTheChipsOwnLockBits) {
  const struct {
    const char* chip;
    std::uint8_t lock;
    bool forbids;
  } cases[] = {
      {"ATMega8", 0xFF, false}, {"ATMega8", 0xFE, true},   {"ATMega8", 0xFD, true},
      {"ATMega8", 0xCF, false}, {"ATTiny12", 0xFF, false}, {"ATTiny12", 0xFE, false},
      {"ATTiny12", 0xFD, true}, {"ATTiny12", 0xF9, true},  {"ATTiny15L", 0xFB, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LockForbidsWrites(*FindDeviceByName(c.chip), c.lock), c.forbids)
        << c.chip << " " << int(c.lock);
  }
}

class RecordedAnswer : public WriteQuestions {
 public:
  explicit RecordedAnswer(bool answer) : answer_(answer) {}
  bool WriteToOtherChip(const std::string& question) override {
    asked.push_back(question);
    return answer_;
  }
  bool WriteDespiteReview(const PlannedConfigWrite&) override {
    ADD_FAILURE() << "a chip check asks nothing of a fuse or lock write's review";
    return false;
  }
  std::vector<std::string> asked;

 private:
  bool answer_;
};

TEST(WriteDecision, AnotherChipIsWrittenOnlyWhenTheUserSaysSoAndALockedOneNever) {
  using Verdict = WriteDecision::Verdict;
  const DeviceEntry& chosen = *FindDeviceByName("ATMega8515");
  WriteCheck other{.outcome = WriteCheck::Outcome::OtherChip,
                   .signature = {0x1E, 0x95, 0x0F},
                   .attached = FindDeviceByName("ATMega328P")};
  WriteCheck unknown{.outcome = WriteCheck::Outcome::OtherChip, .signature = {0x1E, 0x96, 0x09}};
  const WriteCheck locked{.outcome = WriteCheck::Outcome::Locked, .lock = 0xFC};
  const struct {
    const WriteCheck& check;
    bool answer;
    Verdict verdict;
    const char* asked;
    const char* refusal;
  } cases[] = {
      {other, false, Verdict::Declined,
       "The attached chip is an ATMega328P (1E 95 0F), not the chosen ATMega8515. Write anyway?",
       ""},
      {other, true, Verdict::Proceed, "", ""},
      {unknown, false, Verdict::Declined,
       "The attached chip is an unknown chip, signature 1E 96 09, not the chosen ATMega8515. "
       "Write anyway?",
       ""},
      {locked, true, Verdict::Refused, nullptr, "The chip is locked (LB=FC): erase it first"},
  };
  for (const auto& c : cases) {
    RecordedAnswer user(c.answer);
    const WriteDecision decision = DecideWrite(c.check, chosen, user, Untranslated);
    EXPECT_EQ(decision.verdict, c.verdict);
    EXPECT_EQ(decision.refusal, c.refusal);
    if (c.asked == nullptr) {
      EXPECT_TRUE(user.asked.empty());
    } else if (*c.asked != '\0') {
      EXPECT_EQ(user.asked, std::vector<std::string>{c.asked});
    }
  }
}

}  // namespace
}  // namespace quintarel
