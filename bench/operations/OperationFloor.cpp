// SPDX-License-Identifier: MIT
#include "bench/operations/OperationFloor.h"

#include <algorithm>

#include "link/MemoryTransfers.h"
#include "link/ProgrammingMode.h"

namespace quintarel {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// The pauses of the programming sequences as the link makes them.
constexpr milliseconds kResetPulse{20};
constexpr milliseconds kAfterReset{30};
constexpr milliseconds kBetweenPolls{1};
constexpr milliseconds kAfterReadyFirstPoll{30};

}  // namespace

Needs EntryNeeds() {
  return {1, kResetPulse + kAfterReset};
}

Needs ReadNeeds(std::int32_t n) {
  return {n, {}};
}

Needs FlashWriteNeeds(const DeviceEntry& chip, std::span<const std::uint8_t> image) {
  const std::size_t pageBytes = std::size_t(chip.flashPageWords) * 2;
  const milliseconds pageWait{
      chip.programming.busyPoll ? 0 : WaitWithMarginMs(chip.programming.writeTimes.flashUs)};
  Needs needs;
  for (std::size_t first = 0; first < image.size(); first += pageBytes) {
    const auto page = image.subspan(first, std::min(pageBytes, image.size() - first));
    if (std::all_of(page.begin(), page.end(), [](std::uint8_t byte) { return byte == 0xFF; })) {
      continue;
    }
    needs += {std::int64_t(pageBytes) + 1, pageWait};
  }
  return needs;
}

Needs EepromWriteNeeds(const DeviceEntry& chip, std::span<const std::uint8_t> image,
                       std::span<const std::uint8_t> held) {
  const milliseconds byteWait{
      chip.programming.busyPoll ? 0 : EepromByteWaitMs(chip.programming.writeTimes.eepromUs)};
  Needs needs = ReadNeeds(std::int32_t(image.size()));
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (image[i] != held[i]) {
      needs += {1, byteWait};
    }
  }
  return needs;
}

Needs PollNeeds(const StandInCounts& polls) {
  return {polls.polls, polls.busyPolls * microseconds(kBetweenPolls) +
                           polls.readyFirstPagePolls * microseconds(kAfterReadyFirstPoll)};
}

}  // namespace quintarel
