// SPDX-License-Identifier: MIT
#include "ui/TProgressBar.h"

#include <QStyleOptionProgressBar>

#include "operations/ProgressText.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

void TProgressBar::StartPhase(const ProgressPhase& phase) {
  phase_ = phase;
  setValue(minimum());
  setTextVisible(true);
  update();
}

void TProgressBar::Step() {
  setValue(value() + 1);
}

void TProgressBar::Stop() {
  phase_.reset();
  setTextVisible(false);
  setValue(minimum());
}

QString TProgressBar::text() const {
  if (!phase_) {
    return {};
  }
  return QString::fromStdString(
      ProgressText(*phase_, value() - minimum(), maximum() - minimum(), InWindowLanguage));
}

void TProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
  QProgressBar::initStyleOption(option);
  if (option->minimum == option->maximum) {
    option->maximum = option->minimum + 1;
    option->progress = option->minimum;
  }
}

}  // namespace quintarel
