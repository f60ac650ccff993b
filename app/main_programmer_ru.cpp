// SPDX-License-Identifier: MIT
// programmer_ru: the Russian edition.
#include <QIcon>
#include <exception>

#include "RunMainWindow.h"
#include "ru/RussianEdition.h"
#include "ru/RussianTranslation.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  using namespace quintarel;
  Application application(argc, argv);
  try {
    const RussianTranslation translation;
    const Edition& edition = RussianEdition();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(edition.windowIcon)));
    RunMainWindow(edition);
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
