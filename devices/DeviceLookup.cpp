// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cctype>

#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

bool SameCaseAside(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

template <typename Matches>
const DeviceEntry* FindFirst(Matches matches) {
  const auto table = DeviceTable();
  const auto found = std::ranges::find_if(table, matches);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

const ByteLayout& DeviceEntry::Layout(ConfigByte byte) const {
  switch (byte) {
    case ConfigByte::LF:
      return lf;
    case ConfigByte::HF:
      return hf;
    case ConfigByte::EF:
      return ef;
    case ConfigByte::LB:
      break;
  }
  return lb;
}

const DeviceEntry* FindDeviceByName(std::string_view name) {
  if (const DeviceEntry* exact =
          FindFirst([name](const DeviceEntry& entry) { return entry.name == name; })) {
    return exact;
  }
  if (const DeviceEntry* variant = FindFirst([name](const DeviceEntry& entry) {
        return std::ranges::any_of(
            entry.Variants(), [name](std::string_view part) { return SameCaseAside(part, name); });
      })) {
    return variant;
  }
  return FindFirst([name](const DeviceEntry& entry) { return SameCaseAside(entry.name, name); });
}

const DeviceEntry* FindDeviceBySignature(std::uint8_t maker, std::uint8_t family,
                                         std::uint8_t part) {
  const std::array<std::uint8_t, 3> signature{maker, family, part};
  return FindFirst([&signature](const DeviceEntry& entry) { return entry.signature == signature; });
}

}  // namespace quintarel
