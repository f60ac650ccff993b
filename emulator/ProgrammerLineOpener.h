// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "emulator/EmulatedProgrammer.h"
#include "link/Clock.h"
#include "link/SerialLine.h"
#include "link/SystemLineOpener.h"

namespace quintarel {

struct ChipStateTarget;

// A port name that selects the emulated programmer: "sim:<device name>" or "sim:none", the
// device optionally followed by ",<board options>", and the whole by ":<state file>".
struct EmulatorPortName {
  std::string device;        // a device table name, or "none"
  std::string boardOptions;  // "crystal=16MHz"; empty when none are named
  std::string stateFile;     // empty when none is named
};

// Null when the name does not start with "sim:".
std::optional<EmulatorPortName> ParseEmulatorPortName(std::string_view name);

// The line opener of the programs: "sim:" names open the one emulated programmer of the run,
// created at its first opening on the clock given here; every other name is a device path.
// With a state file the chip starts from the file when it exists and is saved to it whenever
// a line closes; a save that fails is reported on standard error, once for as long as it
// fails alike. The opener holds the state file for the whole run (ChipStateLock): a second
// run on it is refused. The programmer keeps no wire log unless it is switched on.
class ProgrammerLineOpener final : public LineOpener {
 public:
  explicit ProgrammerLineOpener(Clock& clock);
  // devicePaths opens the names that are not "sim:" names.
  ProgrammerLineOpener(Clock& clock, LineOpener& devicePaths);

  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;

  // Null until a "sim:" name has been opened.
  EmulatedProgrammer* Programmer() { return programmer_.get(); }

  // For a front end that saves the chip once more at the end and says itself when that fails:
  // the saves as lines close then say nothing. Before the first opening.
  void QuietSaveFailures() { quietSaveFailures_ = true; }

 private:
  Clock& clock_;
  SystemLineOpener systemPorts_;
  LineOpener& devicePaths_;
  std::string emulatorName_;                      // the "sim:" name the programmer was created for
  std::shared_ptr<ChipStateTarget> stateTarget_;  // null without a state file
  std::shared_ptr<EmulatedProgrammer> programmer_;
  bool quietSaveFailures_ = false;
};

}  // namespace quintarel
