// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devices/ChipProgramming.h"

namespace quintarel {

// One box of the editor: a byte and a bit number 0..7 ("HF5" is {HF, 5}).
struct BitBox {
  ConfigByte byte;
  int bit;
  friend bool operator==(const BitBox&, const BitBox&) = default;
};

// How the editor presents one byte: caption and enabled state of each box, bit 7 first.
struct ByteLayout {
  std::array<std::string_view, 8> captions;  // "" where the box has no caption
  std::array<bool, 8> enabled;

  // By bit number (0..7), sparing callers the reversed index.
  constexpr std::string_view Caption(int bit) const { return captions[std::size_t(7 - bit)]; }
  constexpr bool Enabled(int bit) const { return enabled[std::size_t(7 - bit)]; }
  friend bool operator==(const ByteLayout&, const ByteLayout&) = default;
};

struct DeviceEntry {
  std::string_view name;
  // The parts this entry stands for, as their data sheets spell them: all of them share its
  // signature and every fact below.
  std::array<std::string_view, 4> variants;
  int variantCount;
  std::array<std::uint8_t, 3> signature;
  std::int32_t flashSize;
  std::int32_t flashPageWords;
  std::int32_t flashPages;
  std::int32_t eepSize;
  std::int32_t eepPageSize;
  std::int32_t eepPages;
  std::uint8_t calCount;
  std::string_view lfDefault;
  std::string_view hfDefault;
  std::string_view efDefault;
  ByteLayout lf;
  ByteLayout hf;
  ByteLayout ef;
  ByteLayout lb;
  bool hfEditEnabled;
  bool efEditEnabled;
  std::array<BitBox, 3> pinned;  // the first pinnedCount are used, in the table's order
  int pinnedCount;
  ChipProgramming programming;  // how the serial programming instructions reach this chip

  const ByteLayout& Layout(ConfigByte byte) const;
  std::span<const BitBox> PinnedBoxes() const { return {pinned.data(), std::size_t(pinnedCount)}; }
  std::span<const std::string_view> Variants() const {
    return {variants.data(), std::size_t(variantCount)};
  }
  friend bool operator==(const DeviceEntry&, const DeviceEntry&) = default;
};

// Every supported device: the 35 of the manual choice list first, in their order of old.
std::span<const DeviceEntry> DeviceTable();

// The entry of a name exactly as the table spells it, else of a part it stands for (any
// letter case), else of the name in any letter case; null when none. In that order, so that
// "ATMega644" stays the entry of that name (the ATmega644P) while "ATmega644" is the plain part.
const DeviceEntry* FindDeviceByName(std::string_view name);

// The name with the parts it stands for where they say more: "ATMega8 (ATmega8/8A)",
// "ATMega644 (ATmega644P/644PA)", but "ATTiny12".
std::string DeviceDisplayName(const DeviceEntry& device);

// All three bytes must match; null when none does.
const DeviceEntry* FindDeviceBySignature(std::uint8_t maker, std::uint8_t family,
                                         std::uint8_t part);

// The seed's 35 names, in the order the first manual choice list had them: the earlier
// edition's list is drawn from them.
std::span<const std::string_view> ManualDeviceNames();

// Every entry's name as a manual choice list offers them: the 35 of ManualDeviceNames in their
// order, so that a user finds them where they always were, then the others in NaturalLess order.
std::span<const std::string_view> ChoiceListNames();

// Every entry's name, in the table's order.
std::vector<std::string_view> AllDeviceNames();

// "LF", "HF", "EF", "LB": the editor's object names of the byte edits.
std::string_view ConfigByteName(ConfigByte byte);

// "HF5", "LB0": the editor's object names of the boxes.
std::string BoxName(BitBox box);

// The inverse of BoxName; nothing for any other text ("HF8", "hf5", "HF").
std::optional<BitBox> ParseBoxName(std::string_view name);

}  // namespace quintarel
