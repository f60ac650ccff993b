// SPDX-License-Identifier: MIT
#include "link/WindowsPortLocation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace quintarel {
namespace {

constexpr std::string_view kUsbSerialPrefix = "\\Device\\USBSER";

// Registry value names are compared without regard to case, as Windows compares them.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<unsigned long> UsbSerialNumber(std::string_view name) {
  if (name.size() <= kUsbSerialPrefix.size() ||
      !SameLetters(name.substr(0, kUsbSerialPrefix.size()), kUsbSerialPrefix)) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(kUsbSerialPrefix.size());
  unsigned long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

std::string ChooseProgrammerPort(const std::vector<RegistryString>& values) {
  const RegistryString* chosen = nullptr;
  std::optional<unsigned long> lowest;
  for (const RegistryString& value : values) {
    if (value.data.empty()) {
      continue;
    }
    if (SameLetters(value.name, kProgrammerDevice)) {
      return value.data;
    }
    const std::optional<unsigned long> number = UsbSerialNumber(value.name);
    if (number && (!lowest || *number < *lowest)) {
      lowest = number;
      chosen = &value;
    }
  }
  return chosen != nullptr ? chosen->data : std::string();
}

std::string WindowsDevicePath(std::string_view port) {
  if (port.find_first_of("\\/") != std::string_view::npos) {
    return std::string(port);
  }
  return "\\\\.\\" + std::string(port);
}

}  // namespace quintarel
