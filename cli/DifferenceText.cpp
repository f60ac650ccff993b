// SPDX-License-Identifier: MIT
#include "cli/DifferenceText.h"

#include <cstdio>

#include "operations/HexText.h"

namespace quintarel {
namespace {

std::string AddressText(std::int32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", unsigned(address));
  return text;
}

}  // namespace

std::string DifferenceLine(const Difference& difference) {
  return AddressText(difference.address) + ": file " + HexByteText(difference.file) + ", chip " +
         HexByteText(difference.chip);
}

std::string DifferencesSummary(const Differences& found) {
  const std::string head = "First difference at " + DifferenceLine(found.listed.front());
  return head + (found.count == 1 ? "; 1 byte differs"
                                  : "; " + std::to_string(found.count) + " bytes differ");
}

void WriteDifferences(JsonWriter& json, const Differences& found) {
  json.Key("count").Number(found.count);
  json.Key("differences").BeginArray();
  for (const Difference& difference : found.listed) {
    json.BeginObject();
    json.Key("address").Number(difference.address);
    json.Key("file").Number(difference.file);
    json.Key("chip").Number(difference.chip);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace quintarel
