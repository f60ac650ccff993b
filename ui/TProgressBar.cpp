// SPDX-License-Identifier: MIT
#include "ui/TProgressBar.h"

#include <QStyleOptionProgressBar>

namespace quintarel {

void TProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
  QProgressBar::initStyleOption(option);
  if (option->minimum == option->maximum) {
    option->maximum = option->minimum + 1;
    option->progress = option->minimum;
  }
}

}  // namespace quintarel
