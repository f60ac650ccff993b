// SPDX-License-Identifier: MIT
#include "ui/Flash.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "ui/ImageFile.h"
#include "ui/MemoText.h"
#include "ui/WindowLook.h"

namespace quintarel {

namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TFlashForm::TFlashForm(ContentHost& host, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host_(host),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("FlashForm"));
  setWindowTitle(tr("Flash content"));
  setFont(WindowFont());
  setFixedSize(377, 497);
  move(445, 197);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Memo1"));
  text_->setGeometry(0, 0, 377, 473);
  text_->setReadOnly(true);
  text_->setTabChangesFocus(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(MemoFont());
  QPushButton* save = AddButton(this, "Button1", tr("&Save"), {0, 472, 73, 25});
  QPushButton* open = AddButton(this, "Button2", tr("&Open"), {72, 472, 73, 25});
  QPushButton* write = AddButton(this, "Button3", tr("&Write to memory"), {144, 472, 113, 25});
  QPushButton* read = AddButton(this, "Button4", tr("&Read from memory"), {256, 472, 121, 25});
  setTabOrder(text_, save);
  setTabOrder(save, open);
  setTabOrder(open, write);
  setTabOrder(write, read);

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  connect(save, &QPushButton::clicked, this, &TFlashForm::SaveClick);
  connect(open, &QPushButton::clicked, this, &TFlashForm::OpenClick);
  connect(write, &QPushButton::clicked, this, &TFlashForm::WriteToMemoryClick);
  connect(read, &QPushButton::clicked, this, &TFlashForm::ReadFromMemoryClick);
}

void TFlashForm::SetText(const QString& text) {
  text_->setPlainText(text);
}

void TFlashForm::ShowIn(ContentMode mode) {
  mode_ = mode;
  setWindowTitle(mode == ContentMode::Flash ? tr("Flash content") : tr("EEPROM content"));
  show();
  raise();
  activateWindow();
}

void TFlashForm::SaveClick() {
  const bool flash = mode_ == ContentMode::Flash;
  FileDialogOptions options;
  options.filter = flash ? tr("Firmware files *.hex|*.hex") : tr("EEPROM files *.eep|*.eep");
  QString name = dialogs_.ChooseFileToSave(options);
  if (name.isEmpty()) {
    return;
  }
  // The filter's last four characters are the extension; a name that has it keeps it once.
  const QString extension = options.filter.right(4);
  if (!name.endsWith(extension, Qt::CaseInsensitive)) {
    name += extension;
  }
  if (!MayWriteTarget(dialogs_, name)) {
    return;
  }
  if (const MemoFileSave saved = SaveMemoFile(name, text_->toPlainText());
      saved.problem != ReplacementProblem::None) {
    dialogs_.ShowMessage(FileWriteFailureMessage(name, saved.problem, saved.error),
                         MessageKind::Warning);
    return;
  }
  host_.SetFileName(mode_, name);
}

void TFlashForm::OpenClick() {
  const bool flash = mode_ == ContentMode::Flash;
  FileDialogOptions options;
  options.filter = flash ? tr("Firmware files *.hex|*.hex") : tr("EEPROM files*.eep|*.eep");
  const QString name = dialogs_.ChooseFileToOpen(options);
  if (name.isEmpty()) {
    return;
  }
  QString text;
  switch (ReadMemoFile(name, text)) {
    case MemoFileRead::CannotOpen:
      dialogs_.ShowMessage(tr("Cannot open file \"%1\"").arg(name), MessageKind::Warning);
      return;
    case MemoFileRead::TooLarge:
      dialogs_.ShowMessage(tr("The file is too large to be shown"), MessageKind::Warning);
      return;
    case MemoFileRead::Done:
      text_->setPlainText(text);
      host_.SetFileName(mode_, name);
      return;
  }
}

void TFlashForm::WriteToMemoryClick() {
  host_.StartWrite(mode_);
}

void TFlashForm::ReadFromMemoryClick() {
  // The mode as the button was pressed: the read shows the window in that mode again.
  const ContentMode mode = mode_;
  host_.StartReadToScreen(mode);
  host_.ClearFileName(mode);
}

}  // namespace quintarel
