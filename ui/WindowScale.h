// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QFontMetricsF;
class QWidget;

namespace quintarel {

// How much larger than the design font a window's font sets its texts, across and down: the
// designed pixel places are multiplied by it, so that every text keeps the room it was drawn
// with and a label stays level with its field. Never below 1: a smaller font fits the designed
// places as they are.
struct WindowScale {
  double across = 1.0;
  double down = 1.0;

  int X(int designed) const;
  int Y(int designed) const;
  QPoint Of(QPoint designed) const;
  QSize Of(QSize designed) const;
  // Each edge scaled on its own, so that controls that touch at the design font still touch.
  QRect Of(const QRect& designed) const;
  bool IsDesigned() const { return across == 1.0 && down == 1.0; }
};

// The scale of texts measured by window against the same texts measured by design.
WindowScale ScaleBetween(const QFontMetricsF& window, const QFontMetricsF& design);

// The scale of a window font against the design font; exactly 1 for the design font itself.
WindowScale ScaleOfFont(const QFont& font);

// The scale that the controls placed inside parent get: that of the font they inherit.
WindowScale ScaleOf(const QWidget& parent);

}  // namespace quintarel
