// SPDX-License-Identifier: MIT
#include "ui/Application.h"

#include <QMessageBox>
#include <exception>

namespace quintarel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  fonts.Wait();
  imageReaders_ = ImageReadersWarmUp();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

void ShowException(std::exception_ptr thrown) {
  QString text;
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    text = QString::fromLocal8Bit(error.what());
  } catch (...) {
  }
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace quintarel
