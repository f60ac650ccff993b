// SPDX-License-Identifier: MIT
#include "ui/WindowPlace.h"

#include <algorithm>

namespace quintarel {

QPoint PlaceWithin(const QRect& wanted, const QRect& available) {
  const auto axis = [](int at, int length, int first, int room) {
    // Moved back by what sticks out past the end, but never before the start.
    return std::max(first, std::min(at, first + room - length));
  };
  return {axis(wanted.x(), wanted.width(), available.x(), available.width()),
          axis(wanted.y(), wanted.height(), available.y(), available.height())};
}

}  // namespace quintarel
