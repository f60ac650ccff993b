// SPDX-License-Identifier: MIT
#include "cli/DeviceListing.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>
#include <string>

#include "cli/JsonWriter.h"
#include "devices/DeviceTable.h"
#include "hexfile/HexPair.h"
#include "operations/HexText.h"

namespace quintarel {
namespace {

constexpr std::array<ConfigByte, 4> kConfigBytes{ConfigByte::LF, ConfigByte::HF, ConfigByte::EF,
                                                 ConfigByte::LB};

// "lf", "hf", "ef", "lb".
std::string MemberName(ConfigByte byte) {
  std::string name(ConfigByteName(byte));
  for (char& c : name) {
    c = char(c - 'A' + 'a');
  }
  return name;
}

void WriteDevice(JsonWriter& json, const DeviceEntry& device) {
  json.BeginObject();
  json.Key("name").String(device.name);
  json.Key("parts").Strings(device.Variants());
  json.Key("signature").Bytes(device.signature);
  json.Key("flash_size").Number(device.flashSize);
  json.Key("flash_page_words").Number(device.flashPageWords);
  json.Key("flash_pages").Number(device.flashPages);
  json.Key("eeprom_size").Number(device.eepSize);
  json.Key("eeprom_page_size").Number(device.eepPageSize);
  json.Key("eeprom_pages").Number(device.eepPages);
  json.Key("cal_count").Number(device.calCount);

  json.Key("defaults").BeginObject();
  json.Key("lf").Number(HexPairValue(device.lfDefault, 0));
  json.Key("hf").Number(HexPairValue(device.hfDefault, 0));
  json.Key("ef").Number(HexPairValue(device.efDefault, 0));
  json.EndObject();

  json.Key("bits").BeginObject();
  for (const ConfigByte byte : kConfigBytes) {
    json.Key(MemberName(byte)).BeginArray();
    for (const std::string_view caption : device.Layout(byte).captions) {
      json.String(caption);
    }
    json.EndArray();
  }
  json.EndObject();

  json.Key("enabled").BeginObject();
  for (const ConfigByte byte : kConfigBytes) {
    json.Key(MemberName(byte)).BeginArray();
    for (const bool enabled : device.Layout(byte).enabled) {
      json.Bool(enabled);
    }
    json.EndArray();
  }
  json.Key("hf_edit").Bool(device.hfEditEnabled);
  json.Key("ef_edit").Bool(device.efEditEnabled);
  json.EndObject();

  json.Key("pinned").BeginArray();
  for (const BitBox box : device.PinnedBoxes()) {
    json.String(BoxName(box));
  }
  json.EndArray();
  json.EndObject();
}

// The widest of a column's texts, so that every line's columns start alike however long the
// longest name or size the table holds.
template <typename Text>
int ColumnWidth(Text text) {
  std::size_t width = 0;
  for (const DeviceEntry& device : DeviceTable()) {
    width = std::max(width, text(device).size());
  }
  return int(width);
}

}  // namespace

std::string DeviceListText() {
  const int nameWidth = ColumnWidth([](const DeviceEntry& d) { return d.name; });
  const int flashWidth =
      ColumnWidth([](const DeviceEntry& d) { return std::to_string(d.flashSize); });
  const int eepromWidth =
      ColumnWidth([](const DeviceEntry& d) { return std::to_string(d.eepSize); });
  std::ostringstream text;
  for (const DeviceEntry& device : DeviceTable()) {
    if (text.tellp() > 0) {
      text << '\n';
    }
    text << std::left << std::setw(nameWidth) << device.name << "  "
         << HexBytesText(device.signature, "") << "  flash " << std::right << std::setw(flashWidth)
         << device.flashSize << "  eeprom " << std::setw(eepromWidth) << device.eepSize
         << "  parts";
    for (const std::string_view part : device.Variants()) {
      text << ' ' << part;
    }
  }
  return text.str();
}

void WriteDeviceList(JsonWriter& json) {
  json.BeginArray();
  for (const DeviceEntry& device : DeviceTable()) {
    WriteDevice(json, device);
  }
  json.EndArray();
}

}  // namespace quintarel
