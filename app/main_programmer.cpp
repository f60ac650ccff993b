// SPDX-License-Identifier: MIT
// programmer: the English edition.
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "AfterFirstPaint.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortFinder.h"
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
    const char* setting = std::getenv("QUINTAREL_PORT");
    const std::string port = PortNameFromSetting(setting);
    PortFinder* finder = PortLeftToFinder(setting) ? &SystemPortFinder() : nullptr;
    TForm1 Form1({dialogs, lineOpener, clock, EnglishEdition(), port, finder});
    if (ParseEmulatorPortName(port)) {
      MarkCaptionEmulated(Form1);
    }
    // The first frame shows neither the About box nor the content window: they are built once
    // the main window is painted, and the About box decodes its picture when first shown.
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TFlashForm> FlashForm;
    AfterFirstPaint(Form1, [&] {
      AboutBox = std::make_unique<TAboutBox>(EnglishEdition());
      FlashForm = std::make_unique<TFlashForm>(Form1, dialogs);
      Form1.AboutBox = AboutBox.get();
      Form1.FlashForm = FlashForm.get();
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
