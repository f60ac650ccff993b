// SPDX-License-Identifier: MIT
#include "cli/FuseArguments.h"

#include <algorithm>
#include <array>
#include <span>

#include "operations/HexText.h"

namespace quintarel {
namespace {

// The fuse bytes by the index of FuseArguments::bytes, then the lock byte; the examples are
// those the windows give where no device is chosen.
struct ByteWords {
  ConfigByte byte;
  std::string_view name;
  std::string_view word;
  std::string_view example;
};
constexpr std::array<ByteWords, 4> kConfigByteWords{{
    {ConfigByte::LF, "low fuse byte", "LF", "E1"},
    {ConfigByte::HF, "high fuse byte", "HF", "D9"},
    {ConfigByte::EF, "extended fuse byte", "EF", "FF"},
    {ConfigByte::LB, "lock byte", "LB", "FF"},
}};
constexpr std::span<const ByteWords, 3> kFuseBytes{kConfigByteWords.data(), 3};

std::string ProblemWords(ByteTextProblem problem, std::string_view text) {
  switch (problem) {
    case ByteTextProblem::Empty:
      return "nothing is given";
    case ByteTextProblem::NotHexDigit:
      return std::string(text) + " holds a character that is no hexadecimal digit";
    case ByteTextProblem::OneDigit:
      return std::string(text) + " has one digit only";
    case ByteTextProblem::TooManyDigits:
      return std::string(text) + " has more than two digits";
  }
  return {};
}

}  // namespace

ByteArgument ReadByteArgument(ConfigByte byte, std::string_view text) {
  const ByteTextReading reading = ReadByteText(text);
  if (reading.value) {
    return {reading.value, {}};
  }
  const ByteWords& words = *std::ranges::find(kConfigByteWords, byte, &ByteWords::byte);
  return {std::nullopt, std::string(words.name) + " " + std::string(words.word) + ": " +
                            ProblemWords(reading.problem, text) +
                            "; give two hexadecimal digits, as " + std::string(words.example)};
}

std::string FuseArgumentsProblem(const DeviceEntry& chip, const FuseArguments& given,
                                 std::string_view verb) {
  std::string has;
  std::size_t count = 0;
  bool notGiven = false;
  for (std::size_t i = 0; i < kFuseBytes.size(); ++i) {
    const ByteWords& fuse = kFuseBytes[i];
    const bool chipHas = chip.programming.Has(fuse.byte);
    if (given.bytes[i] && !chipHas) {
      return std::string(chip.name) + " has no " + std::string(fuse.name) + " " +
             std::string(fuse.word);
    }
    if (chipHas) {
      if (!has.empty()) {
        has += ' ';
      }
      has += fuse.word;
      ++count;
      notGiven = notGiven || !given.bytes[i];
    }
  }
  // In order, a byte left out cannot be told from one that was meant.
  if (notGiven && !given.byName) {
    return std::string(chip.name) + " has " + std::to_string(count) + " fuse bytes, " + has +
           ": give them all in this order, or name those to " + std::string(verb) + ", as hf=D9";
  }
  return {};
}

}  // namespace quintarel
