// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <exception>

#include "ui/WarmUp.h"

namespace quintarel {

// The application object, with the desktop's style, palette and font as they come: an exception
// that reaches the event loop is shown in a message box while the loop goes on. The font
// configuration is loaded while the application connects to the display (a base, so that it starts
// first), the image readers while the windows are built.
struct StartUpFonts {
  WarmUp fonts = FontConfigWarmUp();
};

class Application : private StartUpFonts, public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  WarmUp imageReaders_;
};

// Shows what was thrown in the standard message box: the message of a std::exception, an
// empty text for anything else.
void ShowException(std::exception_ptr thrown);

}  // namespace quintarel
