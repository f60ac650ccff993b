// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

#include "devices/ChipProgramming.h"

namespace quintarel {

// What a fuse or lock bit does, in one line, by its name in the editor ("CKDIV8": "Divide the
// clock by 8") and the chip's key bits; empty for a box without a name.
QString BitMeaning(std::string_view name, const KeyFuseBits& keys);

}  // namespace quintarel
