#pragma once

#include <QApplication>
#include <exception>

namespace quintarel {

// The application object: the window look, and an exception that reaches the event loop is
// shown in a message box while the loop goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows what was thrown in the standard message box: the message of a std::exception, an
// empty text for anything else.
void ShowException(std::exception_ptr thrown);

}  // namespace quintarel
