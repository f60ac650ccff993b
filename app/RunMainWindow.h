// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <cstdlib>
#include <string>

#include "AfterFirstPaint.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortFinder.h"
#include "link/PortLocation.h"
#include "ui/EmulatedCaption.h"
#include "ui/Mainform.h"
#include "ui/QtDialogs.h"

namespace quintarel {

// Shows the edition's main window on the programmer that QUINTAREL_PORT names (an emulated one
// for a "sim:" name; without a name, the port finder's) and runs the event loop until the
// window closes.
inline void RunMainWindow(const Edition& edition) {
  QtDialogs dialogs(edition);
  SteadyClock clock;
  ProgrammerLineOpener lineOpener(clock);
  const char* setting = std::getenv("QUINTAREL_PORT");
  // A port left to the finder is looked for at every opening, not at start-up, where listing
  // the system's devices would delay the first window for nothing.
  PortFinder* finder = PortLeftToFinder(setting) ? &SystemPortFinder() : nullptr;
  const std::string port = finder != nullptr ? MissingProgrammerPortName() : std::string(setting);
  const bool emulated = ParseEmulatorPortName(port).has_value();
  TForm1 window({dialogs, lineOpener, clock, edition, port, finder, &SystemPortFinder(),
                 emulated ? port : std::string()});
  if (emulated) {
    MarkCaptionEmulated(window);
  }
  ExitAfterFirstPaintWhenAsked(window);
  window.show();
  QApplication::exec();
}

}  // namespace quintarel
