// SPDX-License-Identifier: MIT
#include "ui/WindowLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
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

namespace {

// The classes a desktop theme gives fonts and palettes of their own; the window's places were
// drawn for one font and one light palette, so each of them gets ours.
constexpr const char* kThemedClasses[] = {
    "QWidget",     "QAbstractButton", "QPushButton", "QCheckBox",         "QRadioButton",
    "QLabel",      "QGroupBox",       "QComboBox",   "QLineEdit",         "QPlainTextEdit",
    "QTextEdit",   "QProgressBar",    "QMenu",       "QMenuBar",          "QMessageBox",
    "QToolButton", "QTabBar",         "QHeaderView", "QAbstractItemView", "QTipLabel",
    "QDialog",     "QFileDialog",     "QStatusBar",  "QDockWidget",       "QMdiSubWindowTitleBar",
};

}  // namespace

void ApplyWindowLook(QApplication& application) {
  QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
  application.setStyle(style);
  const QPalette palette = style->standardPalette();
  const QFont font = WindowFont();
  application.setPalette(palette);
  application.setFont(font);
  for (const char* themed : kThemedClasses) {
    QApplication::setPalette(palette, themed);
    QApplication::setFont(font, themed);
  }
  // The controls of a group start a few pixels below its top, so the frame runs through the
  // middle of the title, not below it.
  application.setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 5px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 2px; }"));
}

}  // namespace quintarel
