// SPDX-License-Identifier: MIT
#include "ui/TProgressBar.h"

#include <QStyleOptionProgressBar>

namespace quintarel {

void TProgressBar::Step() {
  setValue(value() + 1);
  // The window thread stays busy until the transfer ends, so the bar paints itself now.
  repaint();
}

void TProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
  QProgressBar::initStyleOption(option);
  if (option->minimum == option->maximum) {
    option->maximum = option->minimum + 1;
    option->progress = option->minimum;
  }
}

}  // namespace quintarel
