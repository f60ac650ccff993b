// SPDX-License-Identifier: MIT
#include "cli/PortsCommand.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/JsonWriter.h"

namespace quintarel {
namespace {

constexpr std::string_view kNoneFound = "No USB CDC ACM serial device was found";

// Four lower-case hexadecimal digits, as lsusb and udev's rules spell USB IDs.
std::string UsbIdText(std::uint16_t id) {
  char text[5];
  std::snprintf(text, sizeof text, "%04x", unsigned(id));
  return text;
}

std::string HolderText(const std::optional<PortHolder>& holder) {
  if (!holder) {
    return "free";
  }
  return "held by " + holder->program + " (process " + holder->pid + ")";
}

std::string LineText(const SerialDevice& device, const std::optional<PortHolder>& holder,
                     bool chosen) {
  std::string line = device.path + (chosen ? " (default): " : ": ");
  line += device.byIdPath.empty() ? "no by-id name" : "by-id " + device.byIdPath;
  line += device.usbIds ? ", USB " + UsbIdText(device.usbIds->vendor) + ':' +
                              UsbIdText(device.usbIds->product)
                        : std::string(", USB IDs unknown");
  line += device.serialNumber.empty() ? ", no serial number" : ", serial " + device.serialNumber;
  return line + ", " + HolderText(holder);
}

// The process id as a number; /proc names processes by their ids.
std::optional<std::int64_t> ProcessId(const std::string& text) {
  std::int64_t pid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return pid;
}

void StringOrNull(JsonWriter& json, const std::string& text) {
  if (text.empty()) {
    json.Null();
  } else {
    json.String(text);
  }
}

void WriteCandidate(JsonWriter& json, const SerialDevice& device,
                    const std::optional<PortHolder>& holder, bool chosen) {
  json.BeginObject();
  json.Key("path").String(device.path);
  json.Key("by_id");
  StringOrNull(json, device.byIdPath);
  json.Key("vendor_id");
  StringOrNull(json, device.usbIds ? UsbIdText(device.usbIds->vendor) : std::string());
  json.Key("product_id");
  StringOrNull(json, device.usbIds ? UsbIdText(device.usbIds->product) : std::string());
  json.Key("serial");
  StringOrNull(json, device.serialNumber);
  json.Key("driver").String(device.driver);
  json.Key("holder");
  if (const std::optional<std::int64_t> pid = holder ? ProcessId(holder->pid) : std::nullopt) {
    json.BeginObject().Key("program").String(holder->program).Key("pid").Number(*pid).EndObject();
  } else {
    json.Null();
  }
  json.Key("default").Bool(chosen);
  json.EndObject();
}

}  // namespace

bool ListPorts(PortFinder& finder, CliOutput& output) {
  const std::vector<SerialDevice> candidates = ProgrammerCandidates(finder);
  JsonWriter& json = output.Json().Key("ports").BeginArray();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const SerialDevice& device = candidates[i];
    const std::optional<PortHolder> holder = finder.Holder(device.path);
    WriteCandidate(json, device, holder, i == 0);
    output.Value(LineText(device, holder, i == 0));
  }
  json.EndArray();
  if (candidates.empty()) {
    output.Fail({FailureKind::NoProgrammer, std::string(kNoneFound)});
    return false;
  }
  return true;
}

}  // namespace quintarel
