// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "link/ProgrammerPort.h"

class QPushButton;
class QWidget;

namespace quintarel {

// What the windows take while an operation runs off their thread: they repaint, but the only
// input that reaches them is a cancel, by the Cancel button beside the progress bar, by Esc
// or by the close box. Input to other windows (a message box, a file dialog) passes. A cancel
// asks the port to stop the link at its next frame.
class OperationGuard : public QObject {
  Q_OBJECT

 public:
  // window: the main window, the guard's parent; cancelButton: shown only during an operation.
  OperationGuard(QWidget& window, QPushButton& cancelButton, ProgrammerPort& port);

  // Around the operation that a user started; operations nested in it change nothing.
  void Begin();
  void End();
  bool Running() const { return depth_ > 0; }

  // The close box during an operation: it is cancelled, and the window closed once it ended.
  void CancelAndCloseAfter();
  bool CloseAfter() const { return closeAfter_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton& cancelButton_;
  ProgrammerPort& port_;  // whose cancel the guard asks for and clears
  int depth_ = 0;
  bool closeAfter_ = false;
};

}  // namespace quintarel
