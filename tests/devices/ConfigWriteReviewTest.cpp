// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "devices/ConfigWriteReview.h"

namespace quintarel {
namespace {

// Bytes LF, HF, EF, LB; the bit positions are the data sheets'.
TEST(ConfigWriteReview, FlagsWhatPutsTheChipOutOfReachAndAsksForClockChanges) {
  using H = Hazard;
  const struct {
    const char* name;
    const char* chip;
    ConfigBytes current, next;
    std::int32_t sckHz;
    std::vector<Hazard> hazards;
    bool clockChanges;
  } cases[] = {
      {"the same again",
       "ATMega328P",
       {0x62, 0xD9, 0xFF, 0xFF},
       {0x62, 0xD9, 0xFF, 0xFF},
       250'000,
       {},
       false},
      {"EESAVE only",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE1, 0xD1, 0xFF, 0xFF},
       250'000,
       {},
       false},
      {"RSTDISBL",
       "ATMega328P",
       {0x62, 0xD9, 0xFF, 0xFF},
       {0x62, 0x59, 0xFF, 0xFF},
       250'000,
       {H::ResetPinDisabled},
       false},
      {"DWEN",
       "ATMega328P",
       {0x62, 0xD9, 0xFF, 0xFF},
       {0x62, 0x99, 0xFF, 0xFF},
       250'000,
       {H::DebugWireTakesReset},
       false},
      {"DWEN of the ATtiny13, in its high byte's bit 3",
       "ATTiny13",
       {0x6A, 0xFF, 0xFF, 0xFF},
       {0x6A, 0xF7, 0xFF, 0xFF},
       250'000,
       {H::DebugWireTakesReset},
       false},
      {"RSTDISBL of the ATtiny12, in its only fuse byte",
       "ATTiny12",
       {0x52, 0xFF, 0xFF, 0xFF},
       {0x42, 0xFF, 0xFF, 0xFF},
       250'000,
       {H::ResetPinDisabled},
       false},
      {"SPIEN unprogrammed on the ATtiny12, low fuse bit 5",
       "ATTiny12",
       {0x52, 0xFF, 0xFF, 0xFF},
       {0x72, 0xFF, 0xFF, 0xFF},
       250'000,
       {H::SerialProgrammingOff},
       false},
      {"SPIEN unprogrammed on the ATtiny15L, low fuse bit 5",
       "ATTiny15L",
       {0x50, 0xFF, 0xFF, 0xFF},
       {0x70, 0xFF, 0xFF, 0xFF},
       250'000,
       {H::SerialProgrammingOff},
       false},
      {"SPIEN programmed again on the ATtiny12",
       "ATTiny12",
       {0x72, 0xFF, 0xFF, 0xFF},
       {0x52, 0xFF, 0xFF, 0xFF},
       250'000,
       {},
       false},
      {"SPIEN of the ATtiny13, which the chip keeps over the serial link",
       "ATTiny13",
       {0x6A, 0xFF, 0xFF, 0xFF},
       {0xEA, 0xFF, 0xFF, 0xFF},
       250'000,
       {},
       false},
      {"an external crystal instead of the RC",
       "ATMega328P",
       {0x62, 0xD9, 0xFF, 0xFF},
       {0xFF, 0xD9, 0xFF, 0xFF},
       250'000,
       {H::NeedsBoardClock},
       true},
      {"CKDIV8 on the 8 MHz RC, SCK 1 MHz",
       "ATMega328P",
       {0xE2, 0xD9, 0xFF, 0xFF},
       {0x62, 0xD9, 0xFF, 0xFF},
       1'000'000,
       {H::SckTooFast},
       true},
      {"CKDIV8 on the 8 MHz RC, SCK 250 kHz",
       "ATMega328P",
       {0xE2, 0xD9, 0xFF, 0xFF},
       {0x62, 0xD9, 0xFF, 0xFF},
       250'000,
       {},
       true},
      {"the RC of 8 MHz instead of 1 MHz",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE4, 0xD9, 0xFF, 0xFF},
       250'000,
       {},
       true},
      {"lock mode 2",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE1, 0xD9, 0xFF, 0xFE},
       250'000,
       {H::LockStopsProgramming},
       false},
      {"lock mode 3",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE1, 0xD9, 0xFF, 0xFC},
       250'000,
       {H::LockStopsVerifying},
       false},
      {"lock mode 3 of the ATtiny12, bits 2 and 1",
       "ATTiny12",
       {0x52, 0xFF, 0xFF, 0xFF},
       {0x52, 0xFF, 0xFF, 0xF9},
       250'000,
       {H::LockStopsVerifying},
       false},
      {"boot lock bits only",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE1, 0xD9, 0xFF, 0xCF},
       250'000,
       {},
       false},
      {"bits the chip lacks",
       "ATMega8",
       {0xE1, 0xD9, 0xFF, 0xFF},
       {0xE1, 0xD9, 0x00, 0x3F},
       250'000,
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConfigWriteReview review =
        ReviewConfigWrite(*FindDeviceByName(c.chip), c.current, c.next, c.sckHz);
    EXPECT_EQ(review.hazards, c.hazards);
    EXPECT_EQ(review.clockChanges, c.clockChanges);
    EXPECT_EQ(review.NeedsConfirmation(), c.clockChanges || !c.hazards.empty());
  }
}

TEST(ConfigWriteReview, ListsEachChangedBitByItsName) {
  const ConfigWriteReview review = ReviewConfigWrite(
      *FindDeviceByName("ATMega328P"), {0x62, 0xD9, 0xFF, 0xFF}, {0xE2, 0xD1, 0xFF, 0xFE}, 250'000);
  EXPECT_EQ(review.changes, (std::vector<BitChange>{{{ConfigByte::LF, 7}, "CKDIV8", false},
                                                    {{ConfigByte::HF, 3}, "EESAVE", true},
                                                    {{ConfigByte::LB, 0}, "LOCKBIT1", true}}));
}

}  // namespace
}  // namespace quintarel
