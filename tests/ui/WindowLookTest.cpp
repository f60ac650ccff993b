// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ui/WindowLook.h"

namespace quintarel {
namespace {

// A desktop theme sets fonts and colours per widget class, as qt6ct does through the platform
// theme; the windows' own look must win over each of them.
TEST(WindowLook, ADesktopThemesFontsAndColoursDoNotReachTheWindows) {
  QPalette dark;
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20), "QPushButton");
  QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20), "QCheckBox");
  QApplication::setPalette(dark, "QLabel");
  QApplication::setPalette(dark);

  ApplyWindowLook(*qApp);

  const QPushButton button;
  const QCheckBox box;
  const QLabel label;
  for (const QWidget* widget :
       {static_cast<const QWidget*>(&button), static_cast<const QWidget*>(&box),
        static_cast<const QWidget*>(&label)}) {
    SCOPED_TRACE(widget->metaObject()->className());
    EXPECT_EQ(widget->font(), WindowFont());
    EXPECT_GT(widget->palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(widget->palette().color(QPalette::WindowText).lightness(), 60);
  }
}

// A platform theme applies its settings after start-up, and again when they change.
TEST(WindowLook, AFontOrPaletteSetLaterGivesWayToTheWindowsOwn) {
  QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
  QPalette dark;
  dark.setColor(QPalette::Window, Qt::black);
  QApplication::setPalette(dark);

  const QPushButton button;
  EXPECT_EQ(button.font(), WindowFont());
  EXPECT_GT(button.palette().color(QPalette::Window).lightness(), 200);
}

}  // namespace
}  // namespace quintarel
