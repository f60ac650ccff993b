// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "link/ProgrammerPort.h"

class QPushButton;
class QWidget;

namespace quintarel {

// What the windows take while an operation runs off their thread: they repaint, but the only
// input that reaches them is a cancel, by the Cancel button beside the progress bar, by Esc
// or by the close box. Input to other windows (a message box, a file dialog) passes. A cancel
// asks the port to stop the link at its next frame. Meanwhile the controls of the windows
// shown are drawn disabled, so that none looks as if it took a click.
class OperationGuard : public QObject {
  Q_OBJECT

 public:
  // window: the main window, the guard's parent; cancelButton: shown only during an operation.
  OperationGuard(QWidget& window, QPushButton& cancelButton, ProgrammerPort& port);

  // Around the operation that a user started; operations nested in it change nothing. End
  // gives back what Begin disabled, and the focus where it was.
  void Begin();
  void End();
  bool Running() const { return depth_ > 0; }

  // The close box during an operation: it is cancelled, and the window closed once it ended.
  void CancelAndCloseAfter();
  bool CloseAfter() const { return closeAfter_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Disables the children of each window shown, which disables the controls inside them and
  // leaves their own enabled states, which the handlers set meanwhile, to count again at End.
  // The progress bar stays as it is drawn.
  void DisableWindows();
  void EnableWindows();

  QPushButton& cancelButton_;
  ProgrammerPort& port_;  // whose cancel the guard asks for and clears
  std::vector<QPointer<QWidget>> disabled_;
  QPointer<QWidget> focus_;
  int depth_ = 0;
  bool closeAfter_ = false;
};

}  // namespace quintarel
