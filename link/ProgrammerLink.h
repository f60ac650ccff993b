// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "link/Clock.h"
#include "link/PortFinder.h"
#include "link/PortLocation.h"
#include "link/ProgrammerPort.h"
#include "link/SerialLine.h"

namespace quintarel {

// When the port closes: after every operation that opened it (the English edition), or kept
// open from its first opening to the end of the run (the Russian edition).
enum class PortPolicy { ClosePerOperation, KeepOpen };

// Everything an operation needs to reach the programmer: the port (its line, frames and cancel
// flag, changed only through its own operations), the port's name, how lines are opened, and
// the clock of the pauses.
struct ProgrammerLink {
  ProgrammerLink(LineOpener& lineOpener, Clock& linkClock) : opener(lineOpener), clock(linkClock) {}

  ProgrammerPort port;
  std::string portName{kDefaultPortName};  // set once by the front end, or by portFinder
  // When no port was named: every opening takes portName from it, so that a programmer plugged in
  // while the program runs is found under whatever name it got.
  PortFinder* portFinder = nullptr;
  PortChoice portChoice;  // what portFinder found at the last opening
  LineOpener& opener;
  Clock& clock;
  PortPolicy policy = PortPolicy::ClosePerOperation;
  std::optional<OpenFailure> lastOpenFailure;  // why the last opening found no port
  int failedOpenings = 0;                      // how many openings found no port, so far in the run
  // Told by ConnectProg of every opening that failed, as it happens: the window writes it to
  // standard error (ReportOpenFailure in operations); the command line says it in its failure.
  void (*reportOpenFailure)(const std::string& portName, const OpenFailure& failure) = nullptr;
};

}  // namespace quintarel
