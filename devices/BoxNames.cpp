// SPDX-License-Identifier: MIT
#include "devices/DeviceTable.h"

namespace quintarel {

std::string_view ConfigByteName(ConfigByte byte) {
  switch (byte) {
    case ConfigByte::LF:
      return "LF";
    case ConfigByte::HF:
      return "HF";
    case ConfigByte::EF:
      return "EF";
    case ConfigByte::LB:
      break;
  }
  return "LB";
}

std::string BoxName(BitBox box) {
  std::string name(ConfigByteName(box.byte));
  name += char('0' + box.bit);
  return name;
}

std::optional<BitBox> ParseBoxName(std::string_view name) {
  if (name.size() != 3 || name[2] < '0' || name[2] > '7') {
    return std::nullopt;
  }
  for (const ConfigByte byte : kConfigBytes) {
    if (name.substr(0, 2) == ConfigByteName(byte)) {
      return BitBox{byte, name[2] - '0'};
    }
  }
  return std::nullopt;
}

}  // namespace quintarel
