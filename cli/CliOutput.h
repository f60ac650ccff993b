// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Failure.h"
#include "cli/JsonWriter.h"
#include "cli/ProgressBar.h"

namespace quintarel {

// Where a run's words go. As text: values and results on standard output, failures on standard
// error, each line there named "programmer-cli: COMMAND [FILE]: ", the progress bar on standard
// error only when it is a terminal. Under --json standard output gets one document at the end
// instead, with every command's members, whether it succeeded, and why not; standard error
// tells the failures all the same.
class CliOutput {
 public:
  CliOutput(std::ostream& out, std::ostream& err, const CliOptions& options, bool errIsTerminal);

  // The lines and members from here on are the command's, until it ends.
  void BeginCommand(const Command& command);
  void EndCommand();

  // What a command read: always shown.
  void Value(std::string_view text);
  // A success message: not under --quiet.
  void Success(std::string_view message);
  // The first failure of a command, or of the run outside any, is its failure and the first
  // failure of the run decides its exit status; any later one only says more.
  void Fail(const Failure& failure);
  // A line that says more about the failure before it.
  void Detail(std::string_view line);
  // A line for -v.
  void Note(std::string_view line);
  // The members of the command's JSON object.
  JsonWriter& Json() { return json_; }
  // A file's content given to standard output, byte for byte; false when it could not be
  // written out, to a full disk or a closed pipe.
  bool Content(std::string_view bytes);

  // Starts the bar of a transfer of maximum steps in bar; it draws nothing unless it may.
  void StartProgress(std::optional<ProgressBar>& bar, std::int32_t maximum) {
    bar.emplace(errIsTerminal_ && !quiet_ ? &err_ : nullptr, maximum);
  }

  // Under --json, the document; the run's exit status.
  int Finish();

 private:
  struct Told {
    Failure failure;
    std::vector<std::string> details;
  };
  void ErrorLine(std::string_view line);
  void WriteError(const Told& told);

  std::ostream& out_;
  std::ostream& err_;
  bool quiet_;
  bool jsonOutput_;
  bool errIsTerminal_;
  bool inCommand_ = false;
  std::string label_;                   // "programmer-cli: write-flash a.hex: "
  std::optional<Told> commandFailure_;  // of the command running
  std::optional<Told> runFailure_;
  JsonWriter json_;  // the document, open at the command's object while one runs
};

}  // namespace quintarel
