// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "devices/ByteEditor.h"

namespace quintarel {

// The current device: its name and the numbers that the memory operations read.
struct DeviceProfile {
  std::string DeviceName;
  std::int32_t FlashSize = 0;
  std::int32_t FlashPageWords = 0;
  std::int32_t FlashPages = 0;
  std::int32_t EEPSize = 0;
  std::int32_t EEPPageSize = 0;
  std::int32_t EEPPages = 0;
  std::uint8_t CalCount = 0;

  friend bool operator==(const DeviceProfile&, const DeviceProfile&) = default;
};

// Makes the entry named by profile.DeviceName current: its numbers into the profile, its
// captions, enables, pinned boxes and default texts onto the editor. An unknown or empty name
// changes nothing at all.
void ApplyDeviceProfile(DeviceProfile& profile, ByteEditor& editor);

}  // namespace quintarel
