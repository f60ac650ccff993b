// SPDX-License-Identifier: MIT
#include "ui/Flash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>

#include "ui/ImageFile.h"
#include "ui/MemoText.h"
#include "ui/MemoryView.h"
#include "ui/WindowLook.h"
#include "ui/WindowScale.h"

namespace quintarel {

namespace {

constexpr int kButtonHeight = 25;
constexpr int kStartHeight = 497;

struct ButtonPlace {
  const char* name;
  int left;
  int width;
};
constexpr ButtonPlace kButtons[] = {
    {"Button1", 0, 73}, {"Button2", 72, 73}, {"Button3", 144, 113}, {"Button4", 256, 121}};
constexpr int kButtonsWidth = 377;

QPlainTextEdit* AddView(QTabWidget* tabs, const char* name, const QString& caption) {
  auto* view = new QPlainTextEdit;
  view->setObjectName(QString::fromLatin1(name));
  view->setReadOnly(true);
  view->setTabChangesFocus(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setFont(MemoFont(ScaleOf(*tabs)));
  tabs->addTab(view, caption);
  return view;
}

// Wide enough for a row of five-digit addresses (a memory above 64 KB) beside the scroll bar.
int StartWidth(const QPlainTextEdit& view) {
  const int row = view.fontMetrics().horizontalAdvance(QString(5 + 2 + 3 * 16 + 2 + 16, u'0'));
  const int margins = 2 * (view.frameWidth() + int(view.document()->documentMargin())) + 8;
  return std::max(kButtonsWidth, row + view.verticalScrollBar()->sizeHint().width() + margins);
}

}  // namespace

TFlashForm::TFlashForm(ContentHost& host, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      host_(host),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("FlashForm"));
  setWindowTitle(tr("Flash content"));
  setFont(WindowFont());

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ContentTabs"));
  tabs_->setDocumentMode(true);
  rows_ = AddView(tabs_, "MemoryRows", tr("Memory"));
  text_ = AddView(tabs_, "Memo1", tr("Intel HEX"));
  const QString captions[] = {tr("&Save"), tr("&Open"), tr("&Write to memory"),
                              tr("&Read from memory")};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(captions[i], this);
    buttons_[i]->setObjectName(QString::fromLatin1(kButtons[i].name));
    // Enter presses the button that has the focus.
    buttons_[i]->setAutoDefault(true);
  }
  // The designed places grow with the desktop's font, as the main window's do.
  const WindowScale scale = ScaleOf(*this);
  setMinimumSize(scale.X(kButtonsWidth), scale.Y(200));
  resize(std::max(scale.X(kButtonsWidth), StartWidth(*rows_)), scale.Y(kStartHeight));
  move(445, 197);
  if (const QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
    FitInto(primary->availableGeometry());
  }

  connect(buttons_[0], &QPushButton::clicked, this, &TFlashForm::SaveClick);
  connect(buttons_[1], &QPushButton::clicked, this, &TFlashForm::OpenClick);
  connect(buttons_[2], &QPushButton::clicked, this, &TFlashForm::WriteToMemoryClick);
  connect(buttons_[3], &QPushButton::clicked, this, &TFlashForm::ReadFromMemoryClick);
}

void TFlashForm::SetImage(const std::uint8_t* image, std::int64_t size) {
  rows_->setPlainText(MemoryViewText(image, size));
  text_->setPlainText(MemoListing(image, size));
}

void TFlashForm::SetFileContent(const QString& name, const std::string& content, ContentMode mode) {
  rows_->setPlainText(FileMemoryViewText(content, name, mode));
  text_->setPlainText(MemoTextOfFile(QByteArray::fromStdString(content)));
}

void TFlashForm::Clear() {
  rows_->clear();
  text_->clear();
}

void TFlashForm::ShowIn(ContentMode mode) {
  mode_ = mode;
  setWindowTitle(mode == ContentMode::Flash ? tr("Flash content") : tr("EEPROM content"));
  show();
  raise();
  activateWindow();
}

void TFlashForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFlashForm::resizeEvent(QResizeEvent* event) {
  PlaceChildren(event->size());
  QWidget::resizeEvent(event);
}

void TFlashForm::PlaceChildren(QSize size) {
  const WindowScale scale = ScaleOf(*this);
  const int buttonHeight = scale.Y(kButtonHeight);
  tabs_->setGeometry(0, 0, size.width(), size.height() - (buttonHeight - 1));
  for (int i = 0; i < 4; ++i) {
    const int left = scale.X(kButtons[i].left);
    buttons_[i]->setGeometry(left, size.height() - buttonHeight,
                             scale.X(kButtons[i].left + kButtons[i].width) - left, buttonHeight);
  }
}

void TFlashForm::FitInto(const QRect& available) {
  // The frame the window manager draws around it, as far as it is known yet.
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QRect inside = available.marginsRemoved(frame);
  resize(std::min(width(), inside.width()), std::min(height(), inside.height()));
  // A window not shown yet gets its resize event only when shown.
  PlaceChildren(size());
  move(std::clamp(x(), inside.left(), std::max(inside.left(), inside.right() - width() + 1)),
       std::clamp(y(), inside.top(), std::max(inside.top(), inside.bottom() - height() + 1)));
}

void TFlashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* shown = screen(); shown != nullptr) {
    FitInto(shown->availableGeometry());
  }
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
  std::string content;
  switch (ReadMemoFile(name, content)) {
    case MemoFileRead::CannotOpen:
      dialogs_.ShowMessage(tr("Cannot open file \"%1\"").arg(name), MessageKind::Warning);
      return;
    case MemoFileRead::TooLarge:
      dialogs_.ShowMessage(tr("The file is too large to be shown"), MessageKind::Warning);
      return;
    case MemoFileRead::Done:
      SetFileContent(name, content, mode_);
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
