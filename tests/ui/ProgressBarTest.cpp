// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QStyleOptionProgressBar>

#include "ui/TProgressBar.h"

namespace quintarel {
namespace {

// What the style is asked to draw.
struct DrawnBar : TProgressBar {
  QStyleOptionProgressBar Drawn() const {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    return option;
  }
};

TEST(ProgressBar, AMaximumOfZeroDrawsAnEmptyBarNotABusyOne) {
  DrawnBar bar;
  bar.setRange(0, 0);
  bar.setValue(0);
  const QStyleOptionProgressBar zero = bar.Drawn();
  EXPECT_LT(zero.minimum, zero.maximum);  // equal bounds are Qt's busy indicator
  EXPECT_EQ(zero.progress, zero.minimum);
  EXPECT_EQ(bar.maximum(), 0);  // the handlers' range is kept

  bar.setRange(0, 4);
  bar.setValue(3);
  const QStyleOptionProgressBar steps = bar.Drawn();
  EXPECT_EQ(steps.maximum, 4);
  EXPECT_EQ(steps.progress, 3);
}

}  // namespace
}  // namespace quintarel
