// SPDX-License-Identifier: MIT
#include "cli/ConfigText.h"

#include <array>
#include <string_view>

#include "operations/HexText.h"

namespace quintarel {
namespace {

struct FuseMember {
  ConfigByte byte;
  std::string_view text;  // as read-fuses prints it
  std::string_view json;
  std::uint8_t FuseBytes::*value;
};

constexpr std::array<FuseMember, 3> kFuseMembers{{
    {ConfigByte::LF, "LF", "lf", &FuseBytes::low},
    {ConfigByte::HF, "HF", "hf", &FuseBytes::high},
    {ConfigByte::EF, "EF", "ef", &FuseBytes::extended},
}};

}  // namespace

std::string FusesText(const DeviceEntry& chip, const FuseBytes& fuses) {
  std::string text;
  for (const FuseMember& member : kFuseMembers) {
    if (chip.programming.Has(member.byte)) {
      if (!text.empty()) {
        text += ' ';
      }
      text += std::string(member.text) + "=" + HexByteText(fuses.*member.value);
    }
  }
  return text;
}

std::string LockText(std::uint8_t lock) {
  return "LB=" + HexByteText(lock);
}

void WriteFuseMembers(JsonWriter& json, const DeviceEntry& chip, const FuseBytes& fuses) {
  for (const FuseMember& member : kFuseMembers) {
    if (chip.programming.Has(member.byte)) {
      json.Key(member.json).Number(fuses.*member.value);
    }
  }
}

}  // namespace quintarel
