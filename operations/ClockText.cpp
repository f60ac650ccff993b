// SPDX-License-Identifier: MIT
#include "operations/ClockText.h"

#include <cstdio>

#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

std::string FrequencyText(std::int32_t hz, const Translator& translate) {
  const bool megahertz = hz >= 1'000'000 && hz % 100'000 == 0;
  char number[32];
  std::snprintf(number, sizeof number, "%g", megahertz ? hz / 1e6 : hz / 1e3);
  return FillText(translate(megahertz ? text::kMegahertz : text::kKilohertz), number);
}

std::string ClockText(const ClockSource& clock, const Translator& translate) {
  std::string source;
  switch (clock.kind) {
    case ClockKind::InternalRc:
      source = FillText(translate(text::kInternalRc), FrequencyText(clock.internalHz, translate));
      break;
    case ClockKind::Internal128kHz:
      source = translate(text::kInternal128kHz);
      break;
    case ClockKind::Pll:
      source = FillText(translate(text::kPll), FrequencyText(clock.internalHz, translate));
      break;
    case ClockKind::ExternalClock:
      source = translate(text::kExternalClock);
      break;
    case ClockKind::Crystal:
      source = translate(text::kCrystal);
      break;
    case ClockKind::LowFrequencyCrystal:
      source = translate(text::kLowFrequencyCrystal);
      break;
    case ClockKind::ExternalRc:
      source = translate(text::kExternalRc);
      break;
    case ClockKind::Reserved:
      return translate(text::kReservedClock);
  }
  if (clock.divider == 1) {
    return source;
  }
  const std::string divider = std::to_string(clock.divider);
  if (!clock.OnChip()) {
    return FillText(translate(text::kDividedClock), source, divider);
  }
  return FillText(translate(text::kDividedOnChipClock), source, divider,
                  FrequencyText(clock.SystemHz(), translate));
}

}  // namespace quintarel
