#include "cli/CliMain.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "cli/ChipSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "emulator/ChipStateFile.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortLocation.h"
#include "link/ProgrammerLink.h"

namespace quintarel {
namespace {

// The emulated chip is saved whenever its line closes, but only here can a save that failed
// still fail the run: a chip that does not live on to the next run is a lost result.
bool ChipStateKept(ProgrammerLineOpener& opener, std::ostream& err) {
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(LocatePortName());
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

int ProgrammerCliMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                      bool errIsTerminal) {
  const ParsedCommandLine commandLine = ParseCommandLine(args);
  if (commandLine.help) {
    out << UsageText();
    return 0;
  }
  if (!commandLine.error.empty()) {
    err << "programmer-cli: " << commandLine.error << "\n\n" << UsageText();
    return 2;
  }
  // The link finds its port through the windows' setting; --port is that setting for this run.
  if (commandLine.options.port) {
    ::setenv("QUINTAREL_PORT", commandLine.options.port->c_str(), 1);
  }
  SteadyClock clock;
  ProgrammerLineOpener opener(clock);
  ProgrammerLink link(opener, clock);
  CliOutput output(out, err, commandLine.options.quiet, errIsTerminal);
  const int status = RunCommands(commandLine, link, output);
  return ChipStateKept(opener, err) ? status : 1;
}

}  // namespace quintarel
