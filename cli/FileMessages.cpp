// SPDX-License-Identifier: MIT
#include "cli/FileMessages.h"

#include <string>

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

std::string InputRefusalText(HexRefusal refusal) {
  return std::string(refusal == HexRefusal::TooLarge ? cli_text::kInputTooLarge
                                                     : cli_text::kInputNotRead);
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
    case HexRefusal::WrongChecksum:
      return FillText(text::kWrongChecksum, line);
    case HexRefusal::NoEndRecord:
      return text::kNoEndRecord;
  }
  return {};
}

std::string NotRegularTargetText(std::string_view file) {
  return FillText(text::kNotRegularTarget, file);
}

}  // namespace quintarel
