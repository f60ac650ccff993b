// SPDX-License-Identifier: MIT
#include "ui/ImageFile.h"

#include <QFile>

#include "operations/FileWriteText.h"
#include "operations/ImageRefusalText.h"
#include "operations/OperationTexts.h"
#include "operations/ReadTarget.h"
#include "ui/Mainform.h"
#include "ui/QtText.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

namespace text = operation_text;

std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// Both windows show these in the main window's words, so they are translated there.
QString RefusalMessage(const HexLoadResult& loaded, const QString& name) {
  return QString::fromStdString(ImageRefusalText(loaded, name.toStdString(), InWindowLanguage));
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
      dialogs.ShowMessage(FileWriteFailureMessage(name, target.problem, target.error),
                          MessageKind::Warning);
      return false;
  }
  return false;
}

}  // namespace quintarel
