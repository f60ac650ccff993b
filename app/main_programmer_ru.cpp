// SPDX-License-Identifier: MIT
// programmer_ru: the Russian edition.
#include <QIcon>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "AfterFirstPaint.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortFinder.h"
#include "link/PortLocation.h"
#include "ru/RussianEdition.h"
#include "ru/RussianTranslation.h"
#include "ui/About.h"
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
    // The first frame does not show the About box: it is built once the main window is
    // painted, and decodes its picture when first shown.
    std::unique_ptr<TAboutBox> AboutBox;
    AfterFirstPaint(Form1, [&] {
      AboutBox = std::make_unique<TAboutBox>(edition);
      Form1.AboutBox = AboutBox.get();
    });
    // Last, so that it sees the first paint first and says so before the work put off runs.
    ExitAfterFirstPaintWhenAsked(Form1);
    Form1.show();
    application.exec();
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
