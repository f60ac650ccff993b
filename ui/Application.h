// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <exception>

#include "ui/FontConfigWarmUp.h"

namespace quintarel {

// The application object: the window look, kept when a desktop theme sets its own fonts or
// colours later, and an exception that reaches the event loop is shown in a message box while
// the loop goes on. The font configuration is loaded while the application connects to the
// display (the warm-up is a base, so that it starts first).
class Application : private FontConfigWarmUp, public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  bool applyingLook_ = false;
};

// Shows what was thrown in the standard message box: the message of a std::exception, an
// empty text for anything else.
void ShowException(std::exception_ptr thrown);

}  // namespace quintarel
