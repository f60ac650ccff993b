// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <exception>

#include "ui/WarmUp.h"

namespace quintarel {

// The application object: the window look, kept when a desktop theme sets its own fonts or
// colours later, and an exception that reaches the event loop is shown in a message box while
// the loop goes on. The font configuration is loaded while the application connects to the
// display (a base, so that it starts first), the image readers while the windows are built.
struct StartUpFonts {
  WarmUp fonts = FontConfigWarmUp();
};

class Application : private StartUpFonts, public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  bool applyingLook_ = false;
  WarmUp imageReaders_;
};

// Shows what was thrown in the standard message box: the message of a std::exception, an
// empty text for anything else.
void ShowException(std::exception_ptr thrown);

}  // namespace quintarel
