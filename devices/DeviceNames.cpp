// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cctype>

#include "devices/DeviceTable.h"
#include "devices/NaturalOrder.h"

namespace quintarel {
namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// What a later part's name says beyond the first's: "8A" of "ATmega8A" after "ATmega8",
// "647" of "AT90USB647" after "AT90USB646": from the last number that starts within the
// beginning both share.
std::string_view Difference(std::string_view first, std::string_view later) {
  std::size_t shared = 0;
  while (shared < first.size() && shared < later.size() && first[shared] == later[shared]) {
    ++shared;
  }
  std::size_t cut = 0;
  for (std::size_t i = 1; i <= shared && i < later.size(); ++i) {
    if (IsDigit(later[i]) && !IsDigit(later[i - 1])) {
      cut = i;
    }
  }
  return later.substr(cut);
}

bool SameCaseAside(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DeviceDisplayName(const DeviceEntry& device) {
  const auto parts = device.Variants();
  std::string text(device.name);
  if (parts.empty() || (parts.size() == 1 && SameCaseAside(parts[0], device.name))) {
    return text;
  }
  text += " (";
  text += parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) {
    text += '/';
    text += Difference(parts[0], parts[i]);
  }
  text += ')';
  return text;
}

std::vector<std::string_view> AllDeviceNames() {
  std::vector<std::string_view> names;
  for (const DeviceEntry& entry : DeviceTable()) {
    names.push_back(entry.name);
  }
  return names;
}

std::span<const std::string_view> ChoiceListNames() {
  static const std::vector<std::string_view> names = [] {
    const auto first = ManualDeviceNames();
    std::vector<std::string_view> list(first.begin(), first.end());
    std::vector<std::string_view> others;
    for (const DeviceEntry& entry : DeviceTable()) {
      if (std::ranges::find(first, entry.name) == first.end()) {
        others.push_back(entry.name);
      }
    }
    std::ranges::sort(others, NaturalLess);
    list.insert(list.end(), others.begin(), others.end());
    return list;
  }();
  return names;
}

}  // namespace quintarel
