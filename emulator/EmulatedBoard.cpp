// SPDX-License-Identifier: MIT
#include "emulator/EmulatedBoard.h"

#include <array>
#include <cstdint>

namespace quintarel {
namespace {

// The crystal oscillator's lowest range starts at 0.4 MHz; a slower crystal runs only on the
// low-frequency oscillator.
constexpr std::int32_t kCrystalOscillatorLowestHz = 400'000;
constexpr std::int64_t kHighestHz = 100'000'000;

struct Unit {
  std::string_view suffix;
  std::int64_t hz;
};
// Longest suffix first: "MHz" and "kHz" also end in "Hz".
constexpr std::array<Unit, 3> kUnits{{{"MHz", 1'000'000}, {"kHz", 1'000}, {"Hz", 1}}};

// Digits with an optional fraction and a unit, exact to the hertz and within what a board holds.
std::optional<std::int32_t> ParseFrequency(std::string_view text) {
  for (const Unit& unit : kUnits) {
    if (!text.ends_with(unit.suffix)) {
      continue;
    }
    std::string_view number = text.substr(0, text.size() - unit.suffix.size());
    std::int64_t hz = 0;
    std::int64_t scale = unit.hz;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : number) {
      if (c == '.' && !seenPoint) {
        seenPoint = true;
      } else if (c >= '0' && c <= '9') {
        seenDigit = true;
        if (seenPoint) {
          if (scale % 10 != 0) {
            return std::nullopt;  // finer than a hertz
          }
          scale /= 10;
          hz += (c - '0') * scale;
        } else {
          hz = hz * 10 + (c - '0') * unit.hz;
        }
        if (hz > kHighestHz) {
          return std::nullopt;
        }
      } else {
        return std::nullopt;
      }
    }
    if (!seenDigit || hz == 0) {
      return std::nullopt;
    }
    return std::int32_t(hz);
  }
  return std::nullopt;
}

}  // namespace

std::int32_t EmulatedBoard::SourceHz(const ClockSource& source) const {
  if (source.OnChip()) {
    return source.internalHz;
  }
  switch (source.kind) {
    case ClockKind::ExternalClock:
      return clockHz;
    case ClockKind::Crystal:
      return crystalHz >= kCrystalOscillatorLowestHz ? crystalHz : 0;
    case ClockKind::LowFrequencyCrystal:
      return crystalHz < kCrystalOscillatorLowestHz ? crystalHz : 0;
    default:
      return 0;  // no RC network on the board, and a reserved code runs nothing
  }
}

std::optional<EmulatedBoard> ParseBoardOptions(std::string_view options, OpenFailure& failure) {
  using Cause = OpenFailure::Cause;
  EmulatedBoard board;
  while (!options.empty()) {
    const std::size_t comma = options.find(',');
    const std::string_view option = options.substr(0, comma);
    options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
    if (options.empty() && comma != std::string_view::npos) {
      failure = OpenFailure(Cause::BoardOptionMissing);
      return std::nullopt;
    }
    const std::size_t equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    std::int32_t* part = name == "crystal" ? &board.crystalHz
                         : name == "clock" ? &board.clockHz
                                           : nullptr;
    if (part == nullptr || equals == std::string_view::npos) {
      failure = OpenFailure(Cause::UnknownBoardOption, std::string(option));
      return std::nullopt;
    }
    if (*part != 0) {
      failure = OpenFailure(Cause::BoardOptionTwice, std::string(name));
      return std::nullopt;
    }
    const std::string_view value = option.substr(equals + 1);
    const std::optional<std::int32_t> hz = ParseFrequency(value);
    if (!hz) {
      failure = OpenFailure(Cause::NotAFrequency, std::string(value));
      return std::nullopt;
    }
    *part = *hz;
  }
  if (board.crystalHz != 0 && board.clockHz != 0) {
    failure = OpenFailure(Cause::CrystalAndClock);
    return std::nullopt;
  }
  return board;
}

}  // namespace quintarel
