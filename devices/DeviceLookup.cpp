// SPDX-License-Identifier: MIT
#include <algorithm>

#include "devices/DeviceTable.h"

namespace quintarel {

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
  const auto table = DeviceTable();
  const auto found = std::ranges::find(table, name, &DeviceEntry::name);
  return found == table.end() ? nullptr : &*found;
}

const DeviceEntry* FindDeviceBySignature(std::uint8_t maker, std::uint8_t family,
                                         std::uint8_t part) {
  const auto table = DeviceTable();
  const std::array<std::uint8_t, 3> signature{maker, family, part};
  const auto found = std::ranges::find(table, signature, &DeviceEntry::signature);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace quintarel
