// programmer_ru: the Russian edition.
#include <QIcon>
#include <cstdlib>
#include <exception>
#include <string>

#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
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
    const std::string port = PortNameFromSetting(std::getenv("QUINTAREL_PORT"));
    TForm1 Form1({dialogs, lineOpener, clock, edition, port});
    if (ParseEmulatorPortName(port)) {
      MarkCaptionEmulated(Form1);
    }
    TAboutBox AboutBox(edition);
    Form1.AboutBox = &AboutBox;
    Form1.show();
    application.exec();
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
