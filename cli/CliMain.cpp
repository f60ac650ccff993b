#include "cli/CliMain.h"

#include <cstdlib>

#include "cli/ChipSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/ProgrammerLink.h"

namespace quintarel {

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
  return RunCommands(commandLine, link, output);
}

}  // namespace quintarel
