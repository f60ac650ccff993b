// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "emulator/EmulatedBoard.h"
#include "emulator/EmulatedChip.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "operations/Detection.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

constexpr int k1MHz = 0;
constexpr int k250kHz = 1;
constexpr int k2kHz = 4;

EmulatedBoard Board(const char* options) {
  OpenFailure reason;
  const std::optional<EmulatedBoard> board = ParseBoardOptions(options, reason);
  EXPECT_TRUE(board.has_value()) << Said(reason);
  return board.value_or(EmulatedBoard{});
}

// The emulated programmer, at its power-up rate, with a chip of one device on a board.
struct Bench {
  explicit Bench(const char* device, const char* board = "")
      : programmer(clock, device != nullptr ? FindDeviceByName(device) : nullptr, Board(board)),
        link(programmer, clock) {}

  Detection Detect(const DetectionPlan& plan) {
    Detection detection;
    EXPECT_TRUE(RunOperation(link, FinalBreak::Yes, [&] { detection = DetectChip(link, plan); }));
    return detection;
  }
  // The frames sent, as "EE FA" or "AC 53": the first two bytes of each.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const auto& frame : programmer.Log().SentFrames()) {
      char text[8];
      std::snprintf(text, sizeof text, "%02X %02X", frame[0], frame[1]);
      sent.emplace_back(text);
    }
    return sent;
  }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  ProgrammerLink link;
};

// The rate chosen goes out before the first frame to the chip, so a chip the programmer's
// power-up rate is too fast for is still found at it; without the search a faster rate is no
// answer, with it the rate found is the programmer's.
TEST(Detection, TheChosenRateIsSentBeforeTheChipIsAsked) {
  const struct {
    const char* name;
    int chosen;
    bool trySlower;
    Detection::Outcome outcome;
    int sckIndex;
    std::uint8_t sckAfter;
  } cases[] = {
      {"2 kHz chosen", k2kHz, false, Detection::Outcome::Answered, k2kHz, 0xFA},
      {"250 kHz chosen", k250kHz, false, Detection::Outcome::NoAnswer, -1, 0x02},
      {"250 kHz and slower", k250kHz, true, Detection::Outcome::Answered, k2kHz, 0xFA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An ATMega8 whose fuses take its clock from XTAL1 (CKSEL 0000), fed 32 kHz by the board:
    // it follows an SCK of at most 8 kHz, so only the 2 kHz rate reaches it.
    Bench bench("ATMega8", "clock=32kHz");
    bench.programmer.Chip()->lowFuse = 0xE0;
    const Detection detection =
        bench.Detect({.sckIndex = c.chosen, .trySlower = c.trySlower, .voltage = 1, .offered = {}});
    EXPECT_EQ(detection.outcome, c.outcome);
    EXPECT_EQ(detection.sckIndex, c.sckIndex);
    EXPECT_EQ(bench.programmer.SckValue(), c.sckAfter);
    EXPECT_EQ(bench.programmer.VoltageValue(), 1);
    const std::vector<std::string> sent = bench.Sent();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], "EE " + std::string(c.chosen == k2kHz ? "FA" : "02"));
    EXPECT_EQ(sent[1], "EF 01");
    EXPECT_EQ(sent[2], "AC 53");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "EE 00"), 0) << "never faster than chosen";
    if (detection.Answered()) {
      EXPECT_EQ(detection.signature, (std::array<std::uint8_t, 3>{0x1E, 0x93, 0x07}));
      EXPECT_EQ(detection.identity.outcome, ChipIdentity::Outcome::Found);
      EXPECT_EQ(detection.identity.device, FindDeviceByName("ATMega8"));
    }
  }
}

// A chip on its factory 1 MHz clock and the Russian edition's 1 MHz start: the chip answers at
// 250 kHz, and the search says so; with no voltage asked for, none is sent.
TEST(Detection, AFactoryClockedChipIsFoundBelowTheFastestRate) {
  Bench bench("ATMega8");
  const Detection detection =
      bench.Detect({.sckIndex = k1MHz, .trySlower = true, .voltage = {}, .offered = {}});
  EXPECT_TRUE(detection.Answered());
  EXPECT_EQ(detection.sckIndex, k250kHz);
  EXPECT_EQ(bench.programmer.SckValue(), 0x02);
  EXPECT_FALSE(bench.programmer.VoltageValue().has_value());
}

// Each way a detection ends before the signature, with its cause; a search in vain leaves the
// chosen rate behind, and a programmer that does not answer at all is not searched.
TEST(Detection, EndsBeforeTheSignatureWithItsCause) {
  const struct {
    const char* name;
    const char* device;
    void (*fault)(Bench&);
    Detection::Outcome outcome;
    TransferFailure cause;
    std::optional<std::uint8_t> sckAfter;
  } cases[] = {
      {"no chip", nullptr, [](Bench&) {}, Detection::Outcome::NoAnswer, TransferFailure::None,
       0x02},
      {"speed not taken", "ATMega8", [](Bench& b) { b.programmer.Faults().shortReplyAtFrame = 1; },
       Detection::Outcome::SckNotTaken, TransferFailure::Short, 0x02},
      {"voltage not taken", "ATMega8",
       [](Bench& b) { b.programmer.Faults().shortReplyAtFrame = 2; },
       Detection::Outcome::VoltageNotTaken, TransferFailure::Short, 0x02},
      {"no reply to the entry", "ATMega8",
       [](Bench& b) { b.programmer.Faults().noReplyAtFrame = 3; }, Detection::Outcome::NoAnswer,
       TransferFailure::NoReply, 0x02},
      {"signature cut short", "ATMega8",
       [](Bench& b) { b.programmer.Faults().shortReplyAtFrame = 4; },
       Detection::Outcome::TransferFailed, TransferFailure::Short, 0x02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench(c.device);
    c.fault(bench);
    const Detection detection =
        bench.Detect({.sckIndex = k250kHz, .trySlower = true, .voltage = 1, .offered = {}});
    EXPECT_EQ(detection.outcome, c.outcome);
    EXPECT_EQ(detection.cause, c.cause);
    EXPECT_EQ(detection.sckIndex, -1);
    EXPECT_EQ(bench.programmer.SckValue(), c.sckAfter);
    if (c.cause == TransferFailure::NoReply) {
      EXPECT_EQ(bench.Sent().size(), 3u) << "nobody there to answer at any rate";
    }
  }
}

// A device the front end does not offer is no device of its table: told by its signature.
TEST(Detection, AChipOutsideTheOfferedDevicesIsNotInTheTable) {
  const std::string_view offered[] = {"ATMega8", "ATMega16"};
  Bench bench("ATMega328P");
  const Detection detection =
      bench.Detect({.sckIndex = k250kHz, .trySlower = false, .voltage = {}, .offered = offered});
  EXPECT_TRUE(detection.Answered());
  EXPECT_EQ(detection.identity.outcome, ChipIdentity::Outcome::NotInTable);
  EXPECT_EQ(detection.identity.device, nullptr);
  EXPECT_EQ(detection.signature, (std::array<std::uint8_t, 3>{0x1E, 0x95, 0x0F}));
}

TEST(Detection, EveryRateOfTheListIsFoundByItsCommandValue) {
  for (std::size_t index = 0; index < kSckRates.size(); ++index) {
    EXPECT_EQ(SckIndexOfValue(kSckRates[index].value), int(index));
  }
  EXPECT_FALSE(SckIndexOfValue(0x05).has_value());
}

}  // namespace
}  // namespace quintarel
