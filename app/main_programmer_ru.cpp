// SPDX-License-Identifier: MIT
// programmer_ru: the Russian edition.
#include <QIcon>
#include <cstdlib>
#include <exception>
#include <string>

#include "AfterFirstPaint.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortFinder.h"
#include "link/PortLocation.h"
#include "ru/RussianEdition.h"
#include "ru/RussianTranslation.h"
#include "ui/Application.h"
#include "ui/EmulatedCaption.h"
#include "ui/Mainform.h"
#include "ui/QtDialogs.h"

int main(int argc, char** argv) {
  using namespace quintarel;
  Application application(argc, argv);
  try {
    const RussianTranslation translation;
    const Edition& edition = RussianEdition();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(edition.windowIcon)));
    QtDialogs dialogs;
    SteadyClock clock;
    ProgrammerLineOpener lineOpener(clock);
    const char* setting = std::getenv("QUINTAREL_PORT");
    const std::string port = PortNameFromSetting(setting);
    PortFinder* finder = PortLeftToFinder(setting) ? &SystemPortFinder() : nullptr;
    TForm1 Form1({dialogs, lineOpener, clock, edition, port, finder});
    if (ParseEmulatorPortName(port)) {
      MarkCaptionEmulated(Form1);
    }
    ExitAfterFirstPaintWhenAsked(Form1);
    Form1.show();
    application.exec();
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
