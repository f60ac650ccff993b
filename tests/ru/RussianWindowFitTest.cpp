// SPDX-License-Identifier: MIT
// The Russian edition's window on a desktop with a larger font and a smaller screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

#include "tests/ru/RussianFormFixture.h"
#include "tests/ui/DesktopLook.h"

namespace quintarel {
namespace {

// The free area of a 1024 x 600 screen below a 32 pixel panel.
const QRect kNetbook{0, 32, 1024, 568};

TEST(RussianWindowFit, AtFourteenPointsOnASmallScreenItsControlsScrollAndNoCaptionIsCut) {
  const DesktopLook desktop(LargeDesktopFont());
  RussianForm w;
  w.form.FitInto(kNetbook);
  w.form.show();
  w.form.FitInto(kNetbook);
  EXPECT_TRUE(kNetbook.contains(w.form.frameGeometry()));
  auto* area = w.form.findChild<QScrollArea*>(QStringLiteral("ScrolledControls"));
  ASSERT_NE(area, nullptr);
  // The progress row stays in view below the scrolled controls.
  for (const char* name : {"Label6", "ProgressBar1"}) {
    const auto* control = w.form.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->parentWidget(), &w.form) << name;
    EXPECT_TRUE(w.form.rect().contains(control->geometry())) << name;
    EXPECT_GE(control->y(), area->geometry().bottom()) << name;
  }
  // Every caption has the room its text needs at this font.
  for (const QWidget* control : w.form.findChildren<QWidget*>()) {
    if (qobject_cast<const QLabel*>(control) == nullptr &&
        qobject_cast<const QCheckBox*>(control) == nullptr) {
      continue;
    }
    if (control->isVisibleTo(&w.form)) {
      EXPECT_LE(control->sizeHint().width(), control->width())
          << control->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace quintarel
