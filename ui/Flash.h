// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui/ContentHost.h"
#include "ui/Dialogs.h"

class QPlainTextEdit;

namespace quintarel {

// The memory content window, made hidden by the main window when it first shows a content; the
// main window fills and shows it. Its caption names its mode; its buttons save and open the
// text shown and program or read the memory of that mode through the main window.
class TFlashForm : public QWidget {
  Q_OBJECT

 public:
  TFlashForm(ContentHost& host, Dialogs& dialogs);

  ContentMode Mode() const { return mode_; }
  // The lines shown, separated by LF; saved with CR LF.
  void SetText(const QString& text);
  // Takes the mode and its caption and shows the window in front of the main window.
  void ShowIn(ContentMode mode);

 private:
  void SaveClick();
  void OpenClick();
  void WriteToMemoryClick();
  void ReadFromMemoryClick();

  ContentHost& host_;
  Dialogs& dialogs_;
  ContentMode mode_ = ContentMode::Flash;
  QPlainTextEdit* text_;
};

}  // namespace quintarel
