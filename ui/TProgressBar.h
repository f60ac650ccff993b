// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>
#include <optional>

#include "operations/ProgressPhase.h"

namespace quintarel {

// The main window's progress bar. An operation may set a maximum of 0 (one short record, no
// device); Qt would then draw its animated busy bar, as if work went on after the operation
// ended. This one draws an empty bar instead, the range itself left as the handler set it.
// While a phase runs, its text names it and the share done; when none runs it is still: 0 and
// no text.
class TProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  using QProgressBar::QProgressBar;

  // The phase whose steps follow: the bar starts again from 0, its text naming the phase.
  void StartPhase(const ProgressPhase& phase);
  // One step of a transfer; a step past the maximum leaves it there.
  void Step();
  // Nothing runs any more: 0, and no text.
  void Stop();

  QString text() const override;

 protected:
  void initStyleOption(QStyleOptionProgressBar* option) const override;

 private:
  std::optional<ProgressPhase> phase_;
};

}  // namespace quintarel
