// SPDX-License-Identifier: MIT
#include "ui/Application.h"

#include <QMessageBox>
#include <exception>

#include "ui/WindowLook.h"

namespace quintarel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  fonts.Wait();
  imageReaders_ = ImageReadersWarmUp();
  // The changes the look itself makes are no theme's: nothing to apply again.
  applyingLook_ = true;
  ApplyWindowLook(*this);
  applyingLook_ = false;
}

bool Application::event(QEvent* event) {
  const bool themeChanged = event->type() == QEvent::ApplicationFontChange ||
                            event->type() == QEvent::ApplicationPaletteChange;
  // A platform theme applies its settings after start-up and whenever they change.
  if (themeChanged && !applyingLook_) {
    applyingLook_ = true;
    ApplyWindowLook(*this);
    applyingLook_ = false;
  }
  return QApplication::event(event);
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
