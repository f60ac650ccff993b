#include "ui/WindowLook.h"

#include <QApplication>
#include <QStyleFactory>

namespace quintarel {

QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  return font;
}

QFont MemoFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(13);
  return font;
}

void ApplyWindowLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  application.setFont(WindowFont());
  // The controls of a group start a few pixels below its top, so the frame runs through the
  // middle of the title, not below it.
  application.setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 5px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 2px; }"));
}

}  // namespace quintarel
