// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "operations/HexText.h"

namespace quintarel {

// A text of the device table or the operations, which are UTF-8, as the windows show it.
inline QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A byte as the windows show it: HexByteText's two upper-case digits.
inline QString HexByteQString(std::uint8_t value) {
  return FromView(HexByteText(value));
}

// The byte of a fuse or lock edit's text as both front ends read it (ReadByteText); none when
// the text is refused.
inline std::optional<std::uint8_t> TypedByteOf(const QString& text) {
  return ReadByteText(text.toUtf8().toStdString()).value;
}

}  // namespace quintarel
