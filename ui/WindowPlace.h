// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

namespace quintarel {

// Where a window of frame wanted goes on a screen whose free area is available: where it was
// designed when it fits there, else moved just enough to lie inside (its top-left corner kept
// visible when it is larger than the area).
QPoint PlaceWithin(const QRect& wanted, const QRect& available);

}  // namespace quintarel
