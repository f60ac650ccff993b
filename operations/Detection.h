// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "link/ProgrammerLink.h"
#include "link/ProgrammerPort.h"
#include "link/ResultCodes.h"
#include "operations/ChipIdentity.h"

namespace quintarel {

// What a detection sends first and where it may look for the chip.
struct DetectionPlan {
  int sckIndex = 0;        // the chosen rate, into kSckRates
  bool trySlower = false;  // at a chip silent at the chosen rate, each slower rate in turn
  std::optional<std::uint8_t> voltage;        // the supply voltage command's value; none: unsent
  std::span<const std::string_view> offered;  // the devices the front end lists; empty: all
};

// How far the reading of the chip's signature got.
struct Detection {
  enum class Outcome {
    Answered,         // the signature was read: see identity
    SckNotTaken,      // the programmer did not take an SCK command
    VoltageNotTaken,  // the programmer did not take the voltage command
    NoAnswer,         // no chip answered at any rate tried
    TransferFailed,   // the chip answered, but the signature's transfer failed
  };
  Outcome outcome = Outcome::NoAnswer;
  std::array<std::uint8_t, 3> signature{};  // when Answered
  ChipIdentity identity;                    // when Answered
  int sckIndex = -1;  // into kSckRates: the rate the chip answered at, when Answered
  // Where it did not answer: the port's cause (a cancel, a programmer gone, no byte back).
  TransferFailure cause = TransferFailure::None;

  bool Answered() const { return outcome == Outcome::Answered; }
};

// One detection on the port the caller holds: the chosen SCK rate and the voltage are sent
// before the first frame to the chip, since a programmer still at its power-up rate may run a
// slow-clocked chip too fast, and a rate found is what the operations after it run at. Then
// programming mode at the chosen rate (and, with trySlower, at each slower one, never at a
// faster one; after a search in vain the chosen rate is sent again), the signature read and
// identified among the devices offered. A failed SCK
// command does not keep the voltage command back; either ends the detection before the chip.
[[nodiscard]] Detection DetectChip(ProgrammerLink& link, const DetectionPlan& plan);

// The item of kSckRates whose command value is value; none for a value of no item.
std::optional<int> SckIndexOfValue(std::uint8_t value);

}  // namespace quintarel
