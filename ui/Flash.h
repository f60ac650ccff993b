// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui/Dialogs.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quintarel {

class TForm1;

// The memory that the content window shows and that its buttons act on.
enum class ContentMode { Flash, Eeprom };

// The memory content window: created hidden at start-up; the main window fills and shows it.
// Its caption is its mode; its buttons save and open the text shown and program or read the
// memory of that mode through the main window.
class TFlashForm : public QWidget {
  Q_OBJECT

 public:
  TFlashForm(TForm1& form, Dialogs& dialogs);

  // "Flash content" is flash mode, any other caption EEPROM mode.
  ContentMode Mode() const;
  // Sets the caption of the mode and shows the window in front of the main window.
  void ShowIn(ContentMode mode);

  void Button1Click();  // "Save"
  void Button2Click();  // "Open"
  void Button3Click();  // "Write to memory"
  void Button4Click();  // "Read from memory"

  // The lines shown, separated by LF; saved with CR LF.
  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;

  FileDialogOptions SaveDialog1;
  FileDialogOptions OpenDialog1;

 private:
  // The main window's file name edit of the mode.
  QLineEdit* FileEdit() const;

  TForm1& form_;
  Dialogs& dialogs_;
};

}  // namespace quintarel
