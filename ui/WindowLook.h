// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace quintarel {

struct WindowScale;

// The font the windows' pixel places were drawn for: a narrow sans-serif face of about 8 points.
QFont DesignFont();

// The windows' font: the desktop's as it comes, the places scaled to it (WindowScale.h). Where
// no desktop chose one, Qt's own fallback (the "Sans Serif" 9 pt that its generic and offscreen
// themes give) stands for none, and the design font is used.
QFont WindowFont();

// The fixed-width font of the memory content listing, grown with the window's texts.
QFont MemoFont(const WindowScale& scale);

// The main window's group boxes: their frame runs through the middle of the title, a few pixels
// above the first row of controls, at the scale of the window's texts.
QString GroupBoxStyleSheet(const WindowScale& scale);

}  // namespace quintarel
