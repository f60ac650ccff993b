// SPDX-License-Identifier: MIT
#include "cli/FuseArguments.h"

#include <array>

namespace quintarel {
namespace {

// By the index of FuseArguments::bytes.
struct FuseByte {
  ConfigByte byte;
  std::string_view name;
  std::string_view word;
};
constexpr std::array<FuseByte, 3> kFuseBytes{{
    {ConfigByte::LF, "low fuse byte", "LF"},
    {ConfigByte::HF, "high fuse byte", "HF"},
    {ConfigByte::EF, "extended fuse byte", "EF"},
}};

}  // namespace

std::string FuseArgumentsProblem(const DeviceEntry& chip, const FuseArguments& given,
                                 std::string_view verb) {
  std::string has;
  std::size_t count = 0;
  bool notGiven = false;
  for (std::size_t i = 0; i < kFuseBytes.size(); ++i) {
    const FuseByte& fuse = kFuseBytes[i];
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

FuseBytes FusesMeant(const FuseArguments& given, const FuseBytes& held) {
  return {.high = given.bytes[1].value_or(held.high),
          .low = given.bytes[0].value_or(held.low),
          .extended = given.bytes[2].value_or(held.extended)};
}

bool FusesAgreeWhereGiven(const DeviceEntry& chip, const FuseArguments& given,
                          const FuseBytes& read) {
  const std::array<std::uint8_t, 3> values{read.low, read.high, read.extended};
  for (std::size_t i = 0; i < kFuseBytes.size(); ++i) {
    if (given.bytes[i] && !ConfigAgrees(chip, kFuseBytes[i].byte, *given.bytes[i], values[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace quintarel
