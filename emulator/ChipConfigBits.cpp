#include "emulator/ChipConfigBits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace quintarel {
namespace {

std::uint8_t BitsCaptioned(const ByteLayout& layout, std::string_view caption) {
  std::uint8_t mask = 0;
  for (int box = 0; box < 8; ++box) {
    if (layout.captions[box] == caption) {
      mask |= std::uint8_t(0x80 >> box);
    }
  }
  return mask;
}

std::uint8_t UsedBits(const DeviceEntry& device, ConfigByte byte, const ByteLayout& layout) {
  std::uint8_t mask = 0;
  for (int box = 0; box < 8; ++box) {
    if (!layout.captions[box].empty()) {
      mask |= std::uint8_t(0x80 >> box);
    }
  }
  for (const BitBox& pinned : device.PinnedBoxes()) {
    if (pinned.byte == byte) {
      mask |= std::uint8_t(1 << pinned.bit);
    }
  }
  return mask;
}

}  // namespace

ChipConfigBits ChipConfigBits::Of(const DeviceEntry& device) {
  ChipConfigBits bits;
  bits.lowUsed = UsedBits(device, ConfigByte::LF, device.lf);
  bits.highUsed = UsedBits(device, ConfigByte::HF, device.hf);
  bits.extendedUsed = UsedBits(device, ConfigByte::EF, device.ef);
  bits.lockUsed = UsedBits(device, ConfigByte::LB, device.lb);
  bits.lowFixed = BitsCaptioned(device.lf, "SPIEN");
  bits.highFixed = BitsCaptioned(device.hf, "SPIEN");
  bits.extendedFixed = BitsCaptioned(device.ef, "SPIEN");
  bits.lockBit1 = BitsCaptioned(device.lb, "LOCKBIT1");
  bits.lockBit2 = BitsCaptioned(device.lb, "LOCKBIT2");
  const std::array<std::pair<ConfigByte, const ByteLayout*>, 3> fuses{
      {{ConfigByte::LF, &device.lf}, {ConfigByte::HF, &device.hf}, {ConfigByte::EF, &device.ef}}};
  for (const auto& [byte, layout] : fuses) {
    if (std::uint8_t mask = BitsCaptioned(*layout, "EESAVE")) {
      bits.eesaveByte = byte;
      bits.eesaveMask = mask;
    }
  }
  return bits;
}

std::uint8_t DefaultFuseByte(std::string_view text, std::uint8_t used) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  if (text.size() != 2 || error != std::errc() || stop != end) {
    return 0xFF;
  }
  return std::uint8_t(value | ~used);
}

bool DeviceHasBusyPoll(const DeviceEntry& device) {
  static constexpr std::array<std::string_view, 25> kPolling{
      "ATTiny13",   "ATTiny24",   "ATTiny44",   "ATTiny84",  "ATTiny25",   "ATTiny45",  "ATTiny85",
      "ATTiny2313", "ATMega48",   "ATMega88",   "ATMega168", "ATMega162",  "ATMega164", "ATMega165",
      "ATMega324",  "ATMega325",  "ATMega3250", "ATMega328", "ATMega328P", "ATMega640", "ATMega644",
      "ATMega645",  "ATMega6450", "ATMega1280", "ATMega1281"};
  return std::find(kPolling.begin(), kPolling.end(), device.name) != kPolling.end();
}

}  // namespace quintarel
