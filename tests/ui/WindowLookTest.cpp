// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>

#include "tests/ui/DesktopLook.h"
#include "tests/ui/FormFixture.h"
#include "ui/About.h"
#include "ui/WindowLook.h"
#include "ui/WindowScale.h"

namespace quintarel {
namespace {

// The windows as the main window makes them, and the About box, under the desktop's look.
struct Windows {
  EmulatedForm main;
  TFlashForm& content = main.Probe().ContentWindow();
  TAboutBox about{EnglishEdition()};
};

TEST(WindowLook, TheWindowsTakeTheDesktopsPaletteAndFont) {
  const DesktopLook desktop(LargeDesktopFont(), DarkPalette());
  const Windows windows;
  for (const QWidget* window : {static_cast<const QWidget*>(&windows.main.form),
                                static_cast<const QWidget*>(&windows.content),
                                static_cast<const QWidget*>(&windows.about)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(window->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    EXPECT_EQ(window->font(), LargeDesktopFont());
    const auto* button = window->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText),
              DarkPalette().color(QPalette::ButtonText));
    EXPECT_EQ(button->font(), LargeDesktopFont());
  }
}

// Qt's own fallback font is what a desktop that chose none gives: the windows keep the font
// their places were drawn for, at its scale of exactly 1.
TEST(WindowLook, WhereTheDesktopChoseNoFontTheDesignFontIsUsed) {
  const DesktopLook desktop(QFont(QStringLiteral("Sans Serif"), 9));
  EXPECT_EQ(WindowFont(), DesignFont());
  EXPECT_TRUE(ScaleOfFont(WindowFont()).IsDesigned());
  const Windows windows;
  EXPECT_EQ(windows.main.form.font(), DesignFont());
  EXPECT_EQ(windows.main.form.size(), QSize(729, 536));
}

TEST(WindowScale, GrowsWithTheFontsTextsAndNeverShrinksThePlaces) {
  const QFontMetricsF design(DesignFont());
  const QFontMetricsF large(LargeDesktopFont());
  const WindowScale scale = ScaleBetween(large, design);
  EXPECT_GT(scale.across, 1.5);
  EXPECT_NEAR(scale.down, large.height() / design.height(), 1e-9);
  QFont small = DesignFont();
  small.setPixelSize(7);
  EXPECT_TRUE(ScaleBetween(QFontMetricsF(small), design).IsDesigned());
  // Neighbours that touch at the design font still touch.
  const WindowScale odd{1.37, 1.91};
  EXPECT_EQ(odd.Of(QRect(128, 515, 577, 17)).right() + 1, odd.X(705));
  EXPECT_EQ(odd.Of(QRect(8, 0, 714, 513)).bottom() + 1, odd.Y(513));
}

}  // namespace
}  // namespace quintarel
