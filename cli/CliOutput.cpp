// SPDX-License-Identifier: MIT
#include "cli/CliOutput.h"

namespace quintarel {
namespace {

constexpr std::string_view kProgramLabel = "programmer-cli: ";

}  // namespace

CliOutput::CliOutput(std::ostream& out, std::ostream& err, const CliOptions& options,
                     bool errIsTerminal)
    : out_(out),
      err_(err),
      quiet_(options.quiet),
      jsonOutput_(options.json),
      errIsTerminal_(errIsTerminal),
      label_(kProgramLabel) {
  json_.BeginObject().Key("format").Number(1).Key("commands").BeginArray();
}

void CliOutput::BeginCommand(const Command& command) {
  inCommand_ = true;
  const std::string_view word = CommandName(command.kind);
  label_ = std::string(kProgramLabel) + std::string(word);
  if (!command.file.empty()) {
    label_ += ' ' + command.file;
  }
  label_ += ": ";
  json_.BeginObject().Key("command").String(word);
  if (!command.file.empty()) {
    json_.Key("file").String(command.file);
  }
}

void CliOutput::EndCommand() {
  json_.Key("ok").Bool(!commandFailure_);
  if (commandFailure_) {
    WriteError(*commandFailure_);
    if (!runFailure_) {
      runFailure_ = std::move(commandFailure_);
    }
    commandFailure_.reset();
  }
  json_.EndObject();
  inCommand_ = false;
  label_ = kProgramLabel;
}

void CliOutput::Value(std::string_view text) {
  if (!jsonOutput_) {
    out_ << text << '\n';
  }
}

void CliOutput::Success(std::string_view message) {
  if (!jsonOutput_ && !quiet_) {
    out_ << message << '\n';
  }
}

void CliOutput::ErrorLine(std::string_view line) {
  err_ << label_ << line << '\n';
}

void CliOutput::Fail(const Failure& failure) {
  std::optional<Told>& told = inCommand_ ? commandFailure_ : runFailure_;
  if (told) {
    Detail(failure.message);
    return;
  }
  ErrorLine(failure.message);
  told = Told{failure, {}};
}

void CliOutput::Detail(std::string_view line) {
  ErrorLine(line);
  std::optional<Told>& told = inCommand_ ? commandFailure_ : runFailure_;
  if (told) {
    told->details.emplace_back(line);
  }
}

void CliOutput::Note(std::string_view line) {
  ErrorLine(line);
}

bool CliOutput::Content(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out_.flush());
}

void CliOutput::WriteError(const Told& told) {
  json_.Key("error").BeginObject();
  json_.Key("message").String(told.failure.message);
  json_.Key("status").Number(ExitStatusOf(told.failure.kind));
  json_.Key("details").BeginArray();
  for (const std::string& detail : told.details) {
    json_.String(detail);
  }
  json_.EndArray().EndObject();
}

int CliOutput::Finish() {
  json_.EndArray().Key("ok").Bool(!runFailure_);
  if (runFailure_) {
    WriteError(*runFailure_);
  }
  json_.EndObject();
  if (jsonOutput_) {
    out_ << json_.Text() << '\n';
  }
  return runFailure_ ? ExitStatusOf(runFailure_->failure.kind) : 0;
}

}  // namespace quintarel
