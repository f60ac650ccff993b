// SPDX-License-Identifier: MIT
#include "link/TransferRules.h"

#include <algorithm>

namespace quintarel {
namespace {

std::int32_t RoundUp(std::int32_t length, std::int64_t unit) {
  if (unit <= 0 || length <= 0) {
    return std::max<std::int32_t>(length, 0);
  }
  return std::int32_t((length + unit - 1) / unit * unit);
}

std::int32_t Quotient(std::int32_t length, std::int64_t unit) {
  return unit > 0 && length > 0 ? std::int32_t(length / unit) : 0;
}

}  // namespace

ImageAnswer CheckWriteLength(std::int32_t length, std::int32_t capacity) {
  if (length < 0 || length > capacity) {
    return ImageAnswer::TooLarge;
  }
  return length == 0 ? ImageAnswer::Empty : ImageAnswer::Transfer;
}

std::int32_t FlashWriteLength(std::int32_t length, std::int32_t flashPageWords) {
  return RoundUp(length, 2 * std::int64_t(flashPageWords));
}

std::int32_t FlashProgressMax(std::int32_t length, std::int32_t flashPageWords) {
  return Quotient(length, 2 * std::int64_t(flashPageWords));
}

std::int32_t EepromProgressMax(std::int32_t length, std::int32_t eepPageSize) {
  return Quotient(length, eepPageSize);
}

}  // namespace quintarel
