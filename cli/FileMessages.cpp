// SPDX-License-Identifier: MIT
#include "cli/FileMessages.h"

#include <string>

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "operations/FileWriteText.h"
#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

std::string InputRefusalText(HexRefusal refusal) {
  return std::string(refusal == HexRefusal::TooLarge ? cli_text::kInputTooLarge
                                                     : cli_text::kInputNotRead);
}

// Of standard input, which the windows never read, what they say of a file of the other formats.
std::string_view InputFormatRefusal(HexRefusal refusal) {
  switch (refusal) {
    case HexRefusal::UnknownFormat:
      return "Cannot tell the format of standard input: it holds no Intel HEX, S-record or ELF";
    case HexRefusal::SRecordInvalidLine:
      return "Standard input: S-record line %2 is not valid";
    case HexRefusal::SRecordWrongChecksum:
      return "Standard input: S-record line %2 has a wrong checksum";
    case HexRefusal::SRecordWrongCount:
      return "Standard input: the count on S-record line %2 differs from the records before it";
    case HexRefusal::NotAvrElf:
      return "Standard input is not an AVR ELF file";
    case HexRefusal::DamagedElf:
      return "Standard input is a damaged or truncated ELF file";
    default:
      return {};
  }
}

// A refusal of the formats besides Intel HEX: %1 the file, %2 the line.
std::string FormatRefusal(const HexLoadResult& loaded, std::string_view file,
                          std::string_view ofFile) {
  const std::string_view ofInput = InputFormatRefusal(loaded.refusal);
  return FillText(file == kStandardStreamFile && !ofInput.empty() ? ofInput : ofFile, file,
                  std::to_string(loaded.invalidLine));
}

}  // namespace

std::string RefusalText(const HexLoadResult& loaded, std::string_view file) {
  const std::string line = std::to_string(loaded.invalidLine);
  switch (loaded.refusal) {
    case HexRefusal::None:
      return {};
    case HexRefusal::NoSuchFile:
      return FillText(text::kNoSuchFile, file);
    case HexRefusal::PermissionDenied:
      return FillText(text::kPermissionDenied, file);
    case HexRefusal::NotRegularFile:
      return FillText(text::kNotRegularFile, file);
    case HexRefusal::TooLarge:
      return file == kStandardStreamFile ? InputRefusalText(loaded.refusal)
                                         : FillText(text::kFileTooLarge, file);
    case HexRefusal::ReadFailed:
      return file == kStandardStreamFile ? InputRefusalText(loaded.refusal)
                                         : FillText(text::kCannotRead, file);
    case HexRefusal::Empty:
      return text::kFileEmpty;
    case HexRefusal::InvalidLine:
      return FillText(text::kInvalidLine, line);
    case HexRefusal::NotARecord:
      return FillText(text::kNotHexRecord, line);
    case HexRefusal::WrongChecksum:
      return FillText(text::kWrongChecksum, line);
    case HexRefusal::NoEndRecord:
      return text::kNoEndRecord;
    case HexRefusal::UnknownFormat:
      return FormatRefusal(loaded, file, text::kUnknownFormat);
    case HexRefusal::SRecordInvalidLine:
      return FormatRefusal(loaded, file, text::kSRecordInvalidLine);
    case HexRefusal::SRecordWrongChecksum:
      return FormatRefusal(loaded, file, text::kSRecordWrongChecksum);
    case HexRefusal::SRecordWrongCount:
      return FormatRefusal(loaded, file, text::kSRecordWrongCount);
    case HexRefusal::NotAvrElf:
      return FormatRefusal(loaded, file, text::kNotAvrElf);
    case HexRefusal::DamagedElf:
      return FormatRefusal(loaded, file, text::kDamagedElf);
    case HexRefusal::ElfUnavailable:
      return text::kElfUnavailable;
  }
  return {};
}

std::string FileWriteFailureLine(std::string_view file, ReplacementProblem problem, int error) {
  const FileWriteText words = FileWriteFailureText(problem, error);
  return FillText(words.text, file, words.reason != nullptr ? words.reason : "");
}

}  // namespace quintarel
