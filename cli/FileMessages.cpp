// SPDX-License-Identifier: MIT
#include "cli/FileMessages.h"

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"

namespace quintarel {

namespace text = cli_text;

namespace {

std::string Joined(std::string_view before, std::string_view middle, std::string_view after) {
  std::string joined(before);
  joined += middle;
  joined += after;
  return joined;
}

std::string InputRefusalText(HexRefusal refusal) {
  return std::string(refusal == HexRefusal::TooLarge ? text::kInputTooLarge : text::kInputNotRead);
}

}  // namespace

std::string RefusalText(const HexLoadResult& loaded, std::string_view file) {
  const std::string line = std::to_string(loaded.invalidLine);
  switch (loaded.refusal) {
    case HexRefusal::None:
      return {};
    case HexRefusal::NoSuchFile:
      return Joined(text::kCannotOpenBefore, file, text::kNoSuchFileAfter);
    case HexRefusal::PermissionDenied:
      return Joined(text::kCannotOpenBefore, file, text::kPermissionDeniedAfter);
    case HexRefusal::NotRegularFile:
      return Joined(text::kCannotOpenBefore, file, text::kNotRegularAfter);
    case HexRefusal::TooLarge:
      return file == kStandardStreamFile
                 ? InputRefusalText(loaded.refusal)
                 : Joined(text::kCannotOpenBefore, file, text::kTooLargeAfter);
    case HexRefusal::ReadFailed:
      return file == kStandardStreamFile ? InputRefusalText(loaded.refusal)
                                         : Joined(text::kCannotReadBefore, file, {});
    case HexRefusal::Empty:
      return std::string(text::kFileEmpty);
    case HexRefusal::InvalidLine:
      return Joined(text::kInvalidLineBefore, line, text::kInvalidLineAfter);
    case HexRefusal::WrongChecksum:
      return Joined(text::kInvalidLineBefore, line, text::kWrongChecksumAfter);
    case HexRefusal::NoEndRecord:
      return std::string(text::kNoEndRecord);
  }
  return {};
}

std::string NotRegularTargetText(std::string_view file) {
  return Joined(text::kCannotWriteBefore, file, text::kNotRegularAfter);
}

}  // namespace quintarel
