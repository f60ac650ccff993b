// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

namespace quintarel {

// The program's dialogs: QMessageBox with an OK button and the application name as title,
// and QFileDialog.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const QString& text) override;
  bool Confirm(const QString& text, const QString& accept) override;
  QString ChooseFileToOpen(const FileDialogOptions& options) override;
  QString ChooseFileToSave(const FileDialogOptions& options) override;
};

// "Firmware files *.hex|*.hex" as QFileDialog spells it: "Firmware files *.hex (*.hex)".
QString QtFileFilter(const QString& filter);

}  // namespace quintarel
