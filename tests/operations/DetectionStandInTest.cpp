// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "link/Clock.h"
#include "link/PosixSerialLine.h"
#include "link/ProgrammerCommands.h"
#include "operations/Detection.h"
#include "tests/OpenFailureSaid.h"
#include "tests/link/StandInProgrammer.h"

namespace quintarel {
namespace {

// On the real line, against the stand-in written from the data sheet alone: a chip on its
// 128 kHz oscillator answers at the slow rate chosen, since the rate goes out first, and not
// at a faster one.
TEST(DetectionOnThePty, AChipOnASlowClockAnswersAtTheRateChosen) {
  const struct {
    int chosen;
    Detection::Outcome outcome;
  } cases[] = {{3, Detection::Outcome::Answered}, {1, Detection::Outcome::NoAnswer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    StandInProgrammer peer(StandInFault::SlowClock, 0);
    PosixLineOpener opener;
    SteadyClock clock;
    ProgrammerLink link(opener, clock);
    OpenFailure reason;
    std::unique_ptr<SerialLine> line = opener.Open(peer.Path(), reason);
    ASSERT_NE(line, nullptr) << Said(reason);
    link.port.Adopt(std::move(line));

    const Detection detection =
        DetectChip(link, {.sckIndex = c.chosen, .trySlower = false, .voltage = 1, .offered = {}});
    link.port.Close();

    EXPECT_EQ(detection.outcome, c.outcome);
    const auto received = peer.Received();
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0],
              (std::vector<std::uint8_t>{0xEE, kSckRates[std::size_t(c.chosen)].value}));
    EXPECT_EQ(received[1], (std::vector<std::uint8_t>{0xEF, 0x01}));
    EXPECT_EQ(received[2][0], 0xAC);
    if (detection.Answered()) {
      EXPECT_EQ(detection.sckIndex, c.chosen);
      EXPECT_EQ(detection.identity.device, FindDeviceByName("ATMega88"));
    }
  }
}

}  // namespace
}  // namespace quintarel
