// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"
#include "ui/Edition.h"

namespace quintarel {

// The program's dialogs: QMessageBox with an OK button, titled with the program's name (the
// edition's window caption, translated), and QFileDialog.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(const Edition& edition) : edition_(edition) {}

  void ShowMessage(const QString& text, MessageKind kind = MessageKind::Information) override;
  bool Confirm(const QString& text, const QString& accept) override;
  QString ChooseFileToOpen(const FileDialogOptions& options) override;
  QString ChooseFileToSave(const FileDialogOptions& options) override;

 private:
  QString Title() const;

  const Edition& edition_;
};

// "Firmware files *.hex|*.hex" as QFileDialog spells it: "Firmware files *.hex (*.hex)".
QString QtFileFilter(const QString& filter);

}  // namespace quintarel
