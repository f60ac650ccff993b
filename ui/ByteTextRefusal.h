// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "devices/DeviceTable.h"

namespace quintarel {

// What the window says when an edit's text is not a byte: the edit by its name and a byte to
// type, the chosen device's default where it has one ("High fuse: type two hexadecimal digits,
// such as D9"). chip is null while no device is chosen.
QString ByteTextRefusal(ConfigByte byte, const DeviceEntry* chip);

}  // namespace quintarel
