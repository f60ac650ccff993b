// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>

namespace quintarel {

// The main window's progress bar. An operation may set a maximum of 0 (one short record, no
// device); Qt would then draw its animated busy bar, as if work went on after the operation
// ended. This one draws an empty bar instead, the range itself left as the handler set it.
class TProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  using QProgressBar::QProgressBar;

  // One step of a transfer, painted at once; a step past the maximum leaves it there.
  void Step();

 protected:
  void initStyleOption(QStyleOptionProgressBar* option) const override;
};

}  // namespace quintarel
