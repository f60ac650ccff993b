// SPDX-License-Identifier: MIT
#include "ui/WindowLook.h"

#include <QApplication>
#include <algorithm>

#include "ui/WindowScale.h"

namespace quintarel {

QFont DesignFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  return font;
}

QFont WindowFont() {
  const QFont desktop = QApplication::font();
  const bool qtFallback =
      desktop.family() == QStringLiteral("Sans Serif") && desktop.pointSizeF() == 9.0;
  return qtFallback ? DesignFont() : desktop;
}

QFont MemoFont(const WindowScale& scale) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // The listing's lines fill the view's width: the font grows no more than the view does.
  font.setPixelSize(WindowScale{std::min(scale.across, scale.down), 1.0}.X(13));
  return font;
}

QString GroupBoxStyleSheet(const WindowScale& scale) {
  return QStringLiteral(
             "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
             "QGroupBox::title { subcontrol-origin: margin; left: %2px; padding: 0px 2px; }")
      .arg(scale.Y(5))
      .arg(scale.X(7));
}

}  // namespace quintarel
