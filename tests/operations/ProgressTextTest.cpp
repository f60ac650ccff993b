// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "operations/ProgressText.h"

namespace quintarel {
namespace {

TEST(ProgressText, NamesThePhaseAndTheShareInBytesOrWholeKilobytes) {
  using enum TransferPhase;
  const struct {
    ProgressPhase phase;
    std::int32_t done, steps;
    const char* text;
  } cases[] = {
      {{WriteFlash, 256}, 48, 128, "Writing flash: 12 of 32 KB"},
      {{VerifyEeprom, 4}, 64, 128, "Verifying EEPROM: 256 of 512 bytes"},
      {{ReadFlash, 256}, 0, 512, "Reading flash: 0 of 128 KB"},
      {{ReadEeprom, 8}, 128, 128, "Reading EEPROM: 1 of 1 KB"},
      // A part of a kilobyte is not told as done; the whole is rounded up.
      {{WriteFlash, 64}, 15, 20, "Writing flash: 0 of 2 KB"},
      {{VerifyFlash, 64}, 16, 20, "Verifying flash: 1 of 2 KB"},
      // A step past the end, or an operation with no steps, stays within the whole.
      {{WriteEeprom, 4}, 9, 8, "Writing EEPROM: 32 of 32 bytes"},
      {{WriteEeprom, 4}, 0, 0, "Writing EEPROM: 0 of 0 bytes"},
      {{Erase, 0}, 0, 100, "Erasing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ProgressText(c.phase, c.done, c.steps, Untranslated), c.text);
  }
}

TEST(ProgressText, GoesThroughTheTranslator) {
  const auto marked = [](const char* source) { return std::string("<") + source + ">"; };
  EXPECT_EQ(ProgressText({TransferPhase::ReadEeprom, 4}, 1, 2, marked),
            "<<Reading EEPROM>: 4 of 8 bytes>");
}

}  // namespace
}  // namespace quintarel
