// SPDX-License-Identifier: MIT
#include "ui/WindowScale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/WindowLook.h"

namespace quintarel {

namespace {

int Scaled(int designed, double factor) {
  return int(std::lround(designed * factor));
}

// Letters of both cases and digits in a window's proportions: the width of a caption changes
// with the font as this line's does.
constexpr const char* kSampleText = "Fuse Extended Byte 250 kHz Manual controller selection";

}  // namespace

int WindowScale::X(int designed) const {
  return Scaled(designed, across);
}

int WindowScale::Y(int designed) const {
  return Scaled(designed, down);
}

QPoint WindowScale::Of(QPoint designed) const {
  return {X(designed.x()), Y(designed.y())};
}

QSize WindowScale::Of(QSize designed) const {
  return {X(designed.width()), Y(designed.height())};
}

QRect WindowScale::Of(const QRect& designed) const {
  const int left = X(designed.x());
  const int top = Y(designed.y());
  return {left, top, X(designed.x() + designed.width()) - left,
          Y(designed.y() + designed.height()) - top};
}

WindowScale ScaleBetween(const QFontMetricsF& window, const QFontMetricsF& design) {
  const QString sample = QString::fromLatin1(kSampleText);
  return {std::max(1.0, window.horizontalAdvance(sample) / design.horizontalAdvance(sample)),
          std::max(1.0, window.height() / design.height())};
}

WindowScale ScaleOfFont(const QFont& font) {
  const QFont design = DesignFont();
  if (font == design) {
    return {};
  }
  // Measured once per font: every control placed asks for its parent's.
  static QFont measuredFont = design;
  static WindowScale measured;
  if (font != measuredFont) {
    measured = ScaleBetween(QFontMetricsF(font), QFontMetricsF(design));
    measuredFont = font;
  }
  return measured;
}

WindowScale ScaleOf(const QWidget& parent) {
  return ScaleOfFont(parent.font());
}

}  // namespace quintarel
