// SPDX-License-Identifier: MIT
#include "operations/ClockText.h"

#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// whole.fraction of unit, trailing zeros dropped, with a point whatever the locale says.
std::string Decimal(std::int32_t value, std::int32_t unit) {
  std::string text = std::to_string(value / unit);
  std::int32_t rest = value % unit;
  if (rest == 0) {
    return text;
  }
  text += '.';
  for (std::int32_t digit = unit / 10; digit > 0 && rest > 0; digit /= 10) {
    text += char('0' + rest / digit);
    rest %= digit;
  }
  return text;
}

}  // namespace

std::string FrequencyText(std::int32_t hz, const Translator& translate) {
  if (hz >= 1'000'000 && hz % 100'000 == 0) {
    return FillText(translate(text::kMegahertz), Decimal(hz, 1'000'000));
  }
  return FillText(translate(text::kKilohertz), Decimal(hz, 1'000));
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
    case ClockKind::InternalUlp:
      source = translate(text::kInternalUlp);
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
