// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "emulator/EmulatedChip.h"
#include "link/OpenFailure.h"

namespace quintarel {

// The contents of an emulated chip as text, so that a chip keeps its memories between runs:
//   chip-state 2            (the format: a state that ends in an end line)
//   device ATMega8
//   fuses E1 D9 FF          (low, high, extended)
//   lock FF
//   calibration 9A 8C A3 95
//   flash 0040 00 80 01 81  (a hex address, then up to 16 bytes; rows all FF are left out)
//   eeprom 01FF 42
//   end 7 5C1D0A3B          (the count of lines before it and their CRC-32, both in hex)
// A file cut short or changed by hand no longer matches its end line. Without the end line, a
// file cut at a line end would load as a chip whose lost rows are FF.
std::string FormatChipState(const EmulatedChip& chip);

// Applies the text to the chip only when all of it is valid and names the chip's device;
// otherwise the chip is unchanged and failure says which line is wrong and why. A state with
// the head line must end in an end line that matches it. A text without one was written before
// end lines were and is still taken, once, when it holds every line a state always has (device,
// fuses, lock, calibration): refusing it would make users throw away chips whose files are
// whole; what such a file cannot show is a cut among its memory rows. The next save writes it
// with its end line.
bool ParseChipState(std::string_view text, EmulatedChip& chip, OpenFailure& failure);

// The same through a file, which must be a regular file. Saving replaces it as FileReplacement
// does (a temporary file beside it, renamed over it once whole; links followed, mode kept), so
// that a failed save never leaves half a state behind. A failure to load names the file; one
// to save says why in words, for standard error alone.
bool LoadChipState(const std::string& path, EmulatedChip& chip, OpenFailure& failure);
bool SaveChipState(const EmulatedChip& chip, const std::string& path, std::string& reason);

}  // namespace quintarel
