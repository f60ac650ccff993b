// SPDX-License-Identifier: MIT
#include "cli/CliMain.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "cli/ChipSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "emulator/ChipStateFile.h"
#include "emulator/ProgrammerLineOpener.h"
#include "hexfile/PendingTemporaries.h"
#include "link/Clock.h"
#include "link/PortLocation.h"
#include "link/ProgrammerLink.h"

namespace quintarel {
namespace {

// The emulated chip is saved whenever its line closes, but only here can a save that failed
// still fail the run: a chip that does not live on to the next run is a lost result.
bool ChipStateKept(const ProgrammerLink& link, ProgrammerLineOpener& opener, std::ostream& err) {
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(link.portName);
  EmulatedProgrammer* programmer = opener.Programmer();
  if (!emulator || emulator->stateFile.empty() || programmer == nullptr) {
    return true;
  }
  std::string reason;
  if (!SaveChipState(*programmer->Chip(), emulator->stateFile, reason)) {
    err << "programmer-cli: the emulated chip could not be saved: " << reason << '\n';
    return false;
  }
  return true;
}

}  // namespace

int ProgrammerCliMain(std::span<const std::string_view> args, const char* portSetting,
                      PortFinder& finder, std::ostream& out, std::ostream& err,
                      bool errIsTerminal) {
  // An interrupted run is to leave no temporary file behind, of a read's file or of the
  // emulated chip's state.
  RemovePendingTemporariesOnSignals();
  const ParsedCommandLine commandLine = ParseCommandLine(args);
  if (commandLine.help) {
    out << UsageText();
    return 0;
  }
  if (!commandLine.error.empty()) {
    err << "programmer-cli: " << commandLine.error << "\n\n" << UsageText();
    return 2;
  }
  SteadyClock clock;
  ProgrammerLineOpener opener(clock);
  ProgrammerLink link(opener, clock);
  // --port wins over the windows' setting, which wins over the finder.
  if (commandLine.options.port) {
    link.portName = *commandLine.options.port;
  } else if (PortLeftToFinder(portSetting)) {
    link.portFinder = &finder;
  } else {
    link.portName = portSetting;
  }
  CliOutput output(out, err, commandLine.options.quiet, errIsTerminal);
  const int status = RunCommands(commandLine, link, finder, output);
  return ChipStateKept(link, opener, err) ? status : 1;
}

}  // namespace quintarel
