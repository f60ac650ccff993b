// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace quintarel {

// A desktop's font and palette on the application while a test runs, as a platform theme
// (qt6ct) sets them; the earlier ones again afterwards.
class DesktopLook {
 public:
  explicit DesktopLook(const QFont& font, const QPalette& palette = QApplication::palette())
      : font_(QApplication::font()), palette_(QApplication::palette()) {
    QApplication::setFont(font);
    QApplication::setPalette(palette);
  }
  ~DesktopLook() {
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
  }
  DesktopLook(const DesktopLook&) = delete;
  DesktopLook& operator=(const DesktopLook&) = delete;

 private:
  QFont font_;
  QPalette palette_;
};

// The 14 point font that a desktop user chose.
inline QFont LargeDesktopFont() {
  return QFont(QStringLiteral("DejaVu Sans"), 14);
}

// A dark colour scheme's palette.
inline QPalette DarkPalette() {
  QPalette dark(QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
  return dark;
}

}  // namespace quintarel
