// SPDX-License-Identifier: MIT
#include "cli/FileMessages.h"

#include <string>

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "emulator/RunStateFiles.h"
#include "operations/FileWriteText.h"
#include "operations/FillText.h"
#include "operations/ImageRefusalText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// Standard input, which the windows never read, has no name to say: what the command line says
// of it where the windows' texts name their file; none for a refusal that names no file.
std::string_view InputRefusal(HexRefusal refusal) {
  switch (refusal) {
    case HexRefusal::TooLarge:
      return cli_text::kInputTooLarge;
    case HexRefusal::ReadFailed:
      return cli_text::kInputNotRead;
    case HexRefusal::UnknownFormat:
      return "Cannot tell the format of standard input: it holds no Intel HEX, S-record or ELF";
    case HexRefusal::SRecordInvalidLine:
      return "Standard input: S-record line %1 is not valid";
    case HexRefusal::SRecordWrongChecksum:
      return "Standard input: S-record line %1 has a wrong checksum";
    case HexRefusal::SRecordWrongCount:
      return "Standard input: the count on S-record line %1 differs from the records before it";
    case HexRefusal::NotAvrElf:
      return "Standard input is not an AVR ELF file";
    case HexRefusal::DamagedElf:
      return "Standard input is a damaged or truncated ELF file";
    default:
      return {};
  }
}

}  // namespace

std::string RefusalText(const HexLoadResult& loaded, std::string_view file) {
  if (const std::string_view ofInput = InputRefusal(loaded.refusal);
      file == kStandardStreamFile && !ofInput.empty()) {
    return FillText(ofInput, std::to_string(loaded.invalidLine));
  }
  return ImageRefusalText(loaded, file, Untranslated);
}

std::string FileWriteFailureLine(std::string_view file, ReplacementProblem problem, int error) {
  const FileWriteText words = FileWriteFailureText(problem, error);
  return FillText(words.text, file, words.reason != nullptr ? words.reason : "");
}

std::string RunStateFileLine(std::string_view portName, std::string_view file) {
  if (file == kStandardStreamFile) {
    return {};
  }
  switch (RunStateFileOf(portName, std::string(file))) {
    case RunStateFile::None:
      break;
    case RunStateFile::State:
      return FillText(text::kRunStateFileAsImage, file);
    case RunStateFile::Lock:
      return FillText(text::kRunLockFileAsImage, file);
  }
  return {};
}

}  // namespace quintarel
