// SPDX-License-Identifier: MIT
#include "ui/Flash.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/ImageFile.h"
#include "ui/Mainform.h"
#include "ui/MemoText.h"
#include "ui/WindowLook.h"

namespace quintarel {

namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

}  // namespace

TFlashForm::TFlashForm(TForm1& form, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("FlashForm"));
  setWindowTitle(tr("Flash content"));
  setFont(WindowFont());
  setFixedSize(377, 497);
  move(445, 197);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, 0, 377, 473);
  Memo1->setReadOnly(true);
  Memo1->setTabChangesFocus(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(MemoFont());
  Button1 = AddButton(this, "Button1", tr("Save"), {0, 472, 73, 25});
  Button2 = AddButton(this, "Button2", tr("Open"), {72, 472, 73, 25});
  Button3 = AddButton(this, "Button3", tr("Write to memory"), {144, 472, 113, 25});
  Button4 = AddButton(this, "Button4", tr("Read from memory"), {256, 472, 121, 25});
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);

  connect(Button1, &QPushButton::clicked, this, &TFlashForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFlashForm::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TFlashForm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TFlashForm::Button4Click);
}

ContentMode TFlashForm::Mode() const {
  return windowTitle() == tr("Flash content") ? ContentMode::Flash : ContentMode::Eeprom;
}

void TFlashForm::ShowIn(ContentMode mode) {
  setWindowTitle(mode == ContentMode::Flash ? tr("Flash content") : tr("EEPROM content"));
  show();
  raise();
  activateWindow();
}

QLineEdit* TFlashForm::FileEdit() const {
  return Mode() == ContentMode::Flash ? form_.FlashFile : form_.EEPFile;
}

void TFlashForm::Button1Click() {
  const bool flash = Mode() == ContentMode::Flash;
  SaveDialog1.filter = flash ? tr("Firmware files *.hex|*.hex") : tr("EEPROM files *.eep|*.eep");
  QString name = dialogs_.ChooseFileToSave(SaveDialog1);
  if (name.isEmpty()) {
    return;
  }
  // The filter's last four characters are the extension; a name that has it keeps it once.
  const QString extension = SaveDialog1.filter.right(4);
  if (!name.endsWith(extension, Qt::CaseInsensitive)) {
    name += extension;
  }
  switch (SaveMemoFile(name, Memo1->toPlainText())) {
    case MemoFileSave::CannotCreate:
      dialogs_.ShowMessage(tr("Cannot create file \"%1\"").arg(name));
      return;
    case MemoFileSave::NotRegularFile:
      dialogs_.ShowMessage(NotRegularTargetMessage(name));
      return;
    case MemoFileSave::NotWritten:
      dialogs_.ShowMessage(FileNotWrittenMessage());
      return;
    case MemoFileSave::Done:
      FileEdit()->setText(name);
      return;
  }
}

void TFlashForm::Button2Click() {
  const bool flash = Mode() == ContentMode::Flash;
  OpenDialog1.filter = flash ? tr("Firmware files *.hex|*.hex") : tr("EEPROM files*.eep|*.eep");
  const QString name = dialogs_.ChooseFileToOpen(OpenDialog1);
  if (name.isEmpty()) {
    return;
  }
  QString text;
  switch (ReadMemoFile(name, text)) {
    case MemoFileRead::CannotOpen:
      dialogs_.ShowMessage(tr("Cannot open file \"%1\"").arg(name));
      return;
    case MemoFileRead::TooLarge:
      dialogs_.ShowMessage(tr("The file is too large to be shown"));
      return;
    case MemoFileRead::Done:
      Memo1->setPlainText(text);
      FileEdit()->setText(name);
      return;
  }
}

void TFlashForm::Button3Click() {
  form_.RunUserOperation(Mode() == ContentMode::Flash ? &TForm1::WriteFlashClick
                                                      : &TForm1::WriteEEPClick);
}

void TFlashForm::Button4Click() {
  if (Mode() == ContentMode::Flash) {
    form_.RunUserOperation(&TForm1::ReadFlashScrClick);
    form_.FlashFile->clear();
  } else {
    form_.RunUserOperation(&TForm1::ReadEEPScrClick);
    form_.EEPFile->clear();
  }
}

}  // namespace quintarel
