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
void KeepChipState(const ProgrammerLink& link, ProgrammerLineOpener& opener, CliOutput& output) {
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(link.portName);
  EmulatedProgrammer* programmer = opener.Programmer();
  if (!emulator || emulator->stateFile.empty() || programmer == nullptr) {
    return;
  }
  std::string reason;
  if (!SaveChipState(*programmer->Chip(), emulator->stateFile, reason)) {
    output.Fail({FailureKind::Operation, "the emulated chip could not be saved: " + reason});
  }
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
  if (commandLine.version) {
    out << "programmer-cli " << QUINTAREL_VERSION << '\n';
    return 0;
  }
  CliOutput output(out, err, commandLine.options, errIsTerminal);
  if (!commandLine.error.empty()) {
    output.Fail({FailureKind::Usage, commandLine.error});
    err << "Try 'programmer-cli --help' for more information.\n";
    return output.Finish();
  }
  SteadyClock clock;
  ProgrammerLineOpener opener(clock);
  opener.QuietSaveFailures();
  ProgrammerLink link(opener, clock);
  // --port wins over the windows' setting, which wins over the finder.
  if (commandLine.options.port) {
    link.portName = *commandLine.options.port;
  } else if (PortLeftToFinder(portSetting)) {
    link.portFinder = &finder;
  } else {
    link.portName = portSetting;
  }
  {
    // From here a signal stops the operation at its next frame and the run after it.
    const CancelOnSignals cancelling(link.port.CancelFlag());
    RunCommands(commandLine, link, finder, output);
    KeepChipState(link, opener, output);
  }
  return output.Finish();
}

}  // namespace quintarel
