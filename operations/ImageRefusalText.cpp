// SPDX-License-Identifier: MIT
#include "operations/ImageRefusalText.h"

#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// The text of a refusal and whether it names the file (%1) or only the line (%1).
struct RefusalWords {
  const char* text;
  bool namesFile;
};

RefusalWords WordsOf(HexRefusal refusal) {
  switch (refusal) {
    case HexRefusal::None:
      return {nullptr, false};
    case HexRefusal::NoSuchFile:
      return {text::kNoSuchFile, true};
    case HexRefusal::PermissionDenied:
      return {text::kPermissionDenied, true};
    case HexRefusal::NotRegularFile:
      return {text::kNotRegularFile, true};
    case HexRefusal::TooLarge:
      return {text::kFileTooLarge, true};
    case HexRefusal::ReadFailed:
      return {text::kCannotRead, true};
    case HexRefusal::Empty:
      return {text::kFileEmpty, false};
    case HexRefusal::InvalidLine:
      return {text::kInvalidLine, false};
    case HexRefusal::NotARecord:
      return {text::kNotHexRecord, false};
    case HexRefusal::WrongChecksum:
      return {text::kWrongChecksum, false};
    case HexRefusal::NoEndRecord:
      return {text::kNoEndRecord, false};
    case HexRefusal::UnknownFormat:
      return {text::kUnknownFormat, true};
    case HexRefusal::SRecordInvalidLine:
      return {text::kSRecordInvalidLine, true};
    case HexRefusal::SRecordWrongChecksum:
      return {text::kSRecordWrongChecksum, true};
    case HexRefusal::SRecordWrongCount:
      return {text::kSRecordWrongCount, true};
    case HexRefusal::NotAvrElf:
      return {text::kNotAvrElf, true};
    case HexRefusal::DamagedElf:
      return {text::kDamagedElf, true};
    case HexRefusal::ElfUnavailable:
      return {text::kElfUnavailable, false};
  }
  return {nullptr, false};
}

}  // namespace

std::string ImageRefusalText(const HexLoadResult& loaded, std::string_view file,
                             const Translator& translate) {
  const RefusalWords words = WordsOf(loaded.refusal);
  if (words.text == nullptr) {
    return {};
  }
  const std::string line = std::to_string(loaded.invalidLine);
  // The Intel HEX texts name the line as %1; the other formats name the file, then the line.
  return words.namesFile ? FillText(translate(words.text), file, line)
                         : FillText(translate(words.text), line);
}

}  // namespace quintarel
