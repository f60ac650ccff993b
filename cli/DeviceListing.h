// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quintarel {

// The device table, one line per device: name, signature, flash and EEPROM sizes; no line end
// after the last.
std::string DeviceListText();

// The device table as one JSON array, an object per device with its geometry, default fuse
// texts, bit captions and enables (bit 7 first) and pinned boxes.
std::string DeviceListJson();

}  // namespace quintarel
