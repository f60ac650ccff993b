// SPDX-License-Identifier: MIT
#include "ui/ImageFile.h"

#include <QFile>

#include "operations/FileWriteText.h"
#include "operations/OperationTexts.h"
#include "operations/ReadTarget.h"
#include "ui/Mainform.h"

namespace quintarel {

namespace text = operation_text;

std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// Both windows show these in the main window's words, so they are translated there.
QString RefusalMessage(const HexLoadResult& loaded, const QString& name) {
  switch (loaded.refusal) {
    case HexRefusal::None:
      return {};
    case HexRefusal::NoSuchFile:
      return TForm1::tr(text::kNoSuchFile).arg(name);
    case HexRefusal::PermissionDenied:
      return TForm1::tr(text::kPermissionDenied).arg(name);
    case HexRefusal::NotRegularFile:
      return TForm1::tr(text::kNotRegularFile).arg(name);
    case HexRefusal::TooLarge:
      return TForm1::tr(text::kFileTooLarge).arg(name);
    case HexRefusal::ReadFailed:
      return TForm1::tr(text::kCannotRead).arg(name);
    case HexRefusal::Empty:
      return TForm1::tr(text::kFileEmpty);
    case HexRefusal::InvalidLine:
      return TForm1::tr(text::kInvalidLine).arg(loaded.invalidLine);
    case HexRefusal::NotARecord:
      return TForm1::tr(text::kNotHexRecord).arg(loaded.invalidLine);
    case HexRefusal::WrongChecksum:
      return TForm1::tr(text::kWrongChecksum).arg(loaded.invalidLine);
    case HexRefusal::NoEndRecord:
      return TForm1::tr(text::kNoEndRecord);
    case HexRefusal::UnknownFormat:
      return TForm1::tr(text::kUnknownFormat).arg(name);
    case HexRefusal::SRecordInvalidLine:
      return TForm1::tr(text::kSRecordInvalidLine).arg(name).arg(loaded.invalidLine);
    case HexRefusal::SRecordWrongChecksum:
      return TForm1::tr(text::kSRecordWrongChecksum).arg(name).arg(loaded.invalidLine);
    case HexRefusal::SRecordWrongCount:
      return TForm1::tr(text::kSRecordWrongCount).arg(name).arg(loaded.invalidLine);
    case HexRefusal::NotAvrElf:
      return TForm1::tr(text::kNotAvrElf).arg(name);
    case HexRefusal::DamagedElf:
      return TForm1::tr(text::kDamagedElf).arg(name);
    case HexRefusal::ElfUnavailable:
      return TForm1::tr(text::kElfUnavailable);
  }
  return {};
}

QString FileWriteFailureMessage(const QString& name, ReplacementProblem problem, int error) {
  const FileWriteText words = FileWriteFailureText(problem, error);
  const QString text = TForm1::tr(words.text);
  // In one step, so that a name holding "%2" stays as it is.
  return words.reason == nullptr ? text.arg(name) : text.arg(name, TForm1::tr(words.reason));
}

bool MayWriteTarget(Dialogs& dialogs, const QString& name) {
  const ReadTarget target = CheckReadTarget(FilePath(name));
  switch (target.state) {
    case ReadTarget::State::Ready:
      return true;
    case ReadTarget::State::Exists:
      return dialogs.Confirm(TForm1::tr(text::kReplaceFile).arg(name), TForm1::tr("Replace"));
    case ReadTarget::State::Refused:
      dialogs.ShowMessage(FileWriteFailureMessage(name, target.problem, target.error));
      return false;
  }
  return false;
}

}  // namespace quintarel
