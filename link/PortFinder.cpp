// SPDX-License-Identifier: MIT
#include "link/PortFinder.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "link/PortLocation.h"

namespace quintarel {
namespace {

// The USB CDC ACM class drivers of Linux and of Windows.
constexpr std::string_view kAcmDrivers[] = {"cdc_acm", "usbser"};

bool IsCandidate(const SerialDevice& device) {
  return std::ranges::find(kAcmDrivers, device.driver) != std::end(kAcmDrivers);
}

}  // namespace

std::vector<SerialDevice> ProgrammerCandidates(PortFinder& finder) {
  std::vector<SerialDevice> candidates = finder.Devices();
  std::erase_if(candidates, [](const SerialDevice& device) { return !IsCandidate(device); });
  // The path only breaks ties, so that the order never depends on the system's listing.
  std::ranges::sort(candidates, [](const SerialDevice& a, const SerialDevice& b) {
    return std::tie(a.number, a.path) < std::tie(b.number, b.path);
  });
  return candidates;
}

PortChoice ChoosePort(PortFinder& finder) {
  const std::vector<SerialDevice> candidates = ProgrammerCandidates(finder);
  if (candidates.empty()) {
    // The name of the device that is missing, so that opening it says so.
    return {.portName = MissingProgrammerPortName(), .byIdPath = {}, .found = 0};
  }
  return {.portName = candidates.front().path,
          .byIdPath = candidates.front().byIdPath,
          .found = candidates.size()};
}

}  // namespace quintarel
