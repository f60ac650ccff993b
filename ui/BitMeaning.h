// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace quintarel {

// What a fuse or lock bit does, in one line, by its name in the editor ("CKDIV8": "Divide the
// clock by 8"); empty for a box without a name.
QString BitMeaning(std::string_view name);

}  // namespace quintarel
