// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/ProgressBar.h"

namespace quintarel {

// Where a run's words go: values and results on standard output, failures on standard error,
// the progress bar on standard error only when it is a terminal.
class CliOutput {
 public:
  CliOutput(std::ostream& out, std::ostream& err, bool quiet, bool errIsTerminal)
      : out_(out), err_(err), quiet_(quiet), errIsTerminal_(errIsTerminal) {}

  // What a command read: always shown.
  void Value(std::string_view text) { out_ << text << '\n'; }
  // A success message: not under --quiet.
  void Success(std::string_view message) {
    if (!quiet_) {
      out_ << message << '\n';
    }
  }
  void Failure(std::string_view message) { err_ << message << '\n'; }
  // A file's content given to standard output, byte for byte; false when it could not be
  // written out, to a full disk or a closed pipe.
  bool Content(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out_.flush());
  }

  // Starts the bar of a transfer of maximum steps in bar; it draws nothing unless it may.
  void StartProgress(std::optional<ProgressBar>& bar, std::int32_t maximum) {
    bar.emplace(errIsTerminal_ && !quiet_ ? &err_ : nullptr, maximum);
  }

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool quiet_;
  bool errIsTerminal_;
};

}  // namespace quintarel
