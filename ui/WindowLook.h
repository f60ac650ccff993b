// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QApplication;

namespace quintarel {

// The windows are laid out in fixed pixel places, so their font is fixed in pixels too: a
// narrow sans-serif face whose texts fit the places that were drawn for an 8-point font.
QFont WindowFont();

// The fixed-width font of the memory content listing.
QFont MemoFont();

// One style, font and light palette for every window and message box, set for each widget
// class too, so that a desktop theme's fonts and colours cannot replace them and the layout
// looks the same on every desktop.
void ApplyWindowLook(QApplication& application);

}  // namespace quintarel
