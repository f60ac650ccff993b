// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/JsonWriter.h"

namespace quintarel {

// The device table, one line per entry: name, signature, flash and EEPROM sizes and the parts
// it stands for, each column as wide as its widest text; no line end after the last.
std::string DeviceListText();

// The device table as one JSON array, an object per entry with the parts it stands for, its
// geometry, default fuse bytes, bit captions and enables (bit 7 first) and pinned boxes.
void WriteDeviceList(JsonWriter& json);

}  // namespace quintarel
