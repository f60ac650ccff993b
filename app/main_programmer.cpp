// programmer: the English edition.
#include <cstdlib>
#include <exception>
#include <string>

#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortLocation.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/EmulatedCaption.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"
#include "ui/QtDialogs.h"

int main(int argc, char** argv) {
  using namespace quintarel;
  Application application(argc, argv);
  try {
    QtDialogs dialogs;
    SteadyClock clock;
    ProgrammerLineOpener lineOpener(clock);
    const std::string port = PortNameFromSetting(std::getenv("QUINTAREL_PORT"));
    TForm1 Form1({dialogs, lineOpener, clock, EnglishEdition(), port});
    if (ParseEmulatorPortName(port)) {
      MarkCaptionEmulated(Form1);
    }
    TAboutBox AboutBox(EnglishEdition());
    TFlashForm FlashForm(Form1, dialogs);
    Form1.AboutBox = &AboutBox;
    Form1.FlashForm = &FlashForm;
    Form1.show();
    application.exec();
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
