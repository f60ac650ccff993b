// SPDX-License-Identifier: MIT
#include "cli/ConfigWriteText.h"

#include <cstdio>

namespace quintarel {
namespace {

std::string ByteName(ConfigByte byte) {
  switch (byte) {
    case ConfigByte::LF:
      return "low fuse";
    case ConfigByte::HF:
      return "high fuse";
    case ConfigByte::EF:
      return "extended fuse";
    case ConfigByte::LB:
      return "lock byte";
  }
  return {};
}

std::string HazardLine(Hazard hazard) {
  switch (hazard) {
    case Hazard::ResetPinDisabled:
      return "RSTDISBL programmed: the RESET pin becomes an I/O pin, and serial programming is "
             "no longer possible (only high-voltage programming recovers the chip)";
    case Hazard::DebugWireTakesReset:
      return "DWEN programmed: debugWIRE takes the RESET pin over, and serial programming is no "
             "longer possible (only high-voltage programming recovers the chip)";
    case Hazard::SerialProgrammingOff:
      return "SPIEN unprogrammed: the chip switches serial programming off, and it is no longer "
             "possible (only high-voltage programming recovers the chip)";
    case Hazard::NeedsBoardClock:
      return "The new clock source is an external crystal or clock: the chip answers only with "
             "it present";
    case Hazard::SckTooFast:
      return "The new clock is too slow for the SCK frequency chosen now: the chip answers only "
             "at a quarter of its clock or slower";
    case Hazard::LockStopsProgramming:
      return "Lock mode 2: flash and EEPROM can no longer be programmed, until a chip erase";
    case Hazard::LockStopsVerifying:
      return "Lock mode 3: flash and EEPROM can no longer be programmed or verified, until a "
             "chip erase";
  }
  return {};
}

}  // namespace

std::string FrequencyText(std::int32_t hz) {
  char text[32];
  if (hz >= 1'000'000 && hz % 100'000 == 0) {
    std::snprintf(text, sizeof text, "%g MHz", hz / 1e6);
  } else {
    std::snprintf(text, sizeof text, "%g kHz", hz / 1e3);
  }
  return text;
}

std::string ClockLine(const ClockSource& clock) {
  std::string source;
  switch (clock.kind) {
    case ClockKind::InternalRc:
      source = "Internal RC oscillator " + FrequencyText(clock.internalHz);
      break;
    case ClockKind::Internal128kHz:
      source = "Internal 128 kHz oscillator";
      break;
    case ClockKind::InternalUlp:
      source = "Internal 32 kHz ultra-low-power oscillator";
      break;
    case ClockKind::Pll:
      source = "PLL " + FrequencyText(clock.internalHz);
      break;
    case ClockKind::ExternalClock:
      source = "External clock";
      break;
    case ClockKind::Crystal:
      source = "External crystal or resonator";
      break;
    case ClockKind::LowFrequencyCrystal:
      source = "External low-frequency crystal";
      break;
    case ClockKind::ExternalRc:
      source = "External RC oscillator";
      break;
    case ClockKind::Reserved:
      return "A reserved clock setting";
  }
  if (clock.divider == 1) {
    return source;
  }
  source += ", divided by " + std::to_string(clock.divider);
  return clock.OnChip() ? source + ": " + FrequencyText(clock.SystemHz()) : source;
}

std::vector<std::string> RefusedWriteLines(const ConfigWriteReview& review,
                                           const ClockSource& before, const ClockSource& after) {
  std::vector<std::string> lines{"The write is refused. It changes:"};
  for (const BitChange& change : review.changes) {
    const std::string name =
        change.name.empty() ? "bit " + std::to_string(change.box.bit) : std::string(change.name);
    lines.push_back("  " + name + " (" + ByteName(change.box.byte) + ", bit " +
                    std::to_string(change.box.bit) +
                    "): " + (change.programmed ? "programmed" : "unprogrammed"));
  }
  if (review.clockChanges) {
    lines.push_back("The clock: " + ClockLine(after) + ", instead of " + ClockLine(before));
  }
  if (!review.hazards.empty()) {
    lines.push_back("Dangerous:");
    for (const Hazard hazard : review.hazards) {
      lines.push_back("  " + HazardLine(hazard));
    }
  }
  lines.push_back("Give --force to write it anyway.");
  return lines;
}

}  // namespace quintarel
