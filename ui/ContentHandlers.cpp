// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "link/OperationBracket.h"
#include "link/ResultCodes.h"
#include "operations/MemoryOperations.h"
#include "operations/OperationTexts.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"
#include "ui/MemoText.h"
#include "ui/OffWindowThread.h"
#include "ui/TProgressBar.h"

namespace quintarel {

namespace {

Memory MemoryOf(ContentMode mode) {
  return mode == ContentMode::Flash ? Memory::Flash : Memory::Eeprom;
}

}  // namespace

void TForm1::BindContent() {
  // An edition without the content window has none of these buttons.
  if (!edition_.hasContentWindow) {
    return;
  }
  BindOperation(readFlashToScreenButton_, &TForm1::ReadFlashScrClick);
  BindOperation(readEepromToScreenButton_, &TForm1::ReadEEPScrClick);
  connect(showFlashFileButton_, &QPushButton::clicked, this, &TForm1::ShowFlashClick);
  connect(showEepromFileButton_, &QPushButton::clicked, this, &TForm1::ShowEEPClick);
}

void TForm1::ReadFlashScrClick() {
  ReadToScreen(ContentMode::Flash);
}

void TForm1::ReadEEPScrClick() {
  ReadToScreen(ContentMode::Eeprom);
}

void TForm1::ShowFlashClick() {
  ShowFileContent(flashFileEdit_->text(), ContentMode::Flash);
}

void TForm1::ShowEEPClick() {
  ShowFileContent(eepromFileEdit_->text(), ContentMode::Eeprom);
}

void TForm1::ReadToScreen(ContentMode mode) {
  RunOperation(link_, FinalBreak::Yes, [&] {
    std::vector<std::uint8_t> image;
    const Memory memory = MemoryOf(mode);
    const MemoryLayout layout = LayoutOf(CurrentChip(), memory);
    const LinkResult result = OffWindowThread(
        [&] { return ReadMemoryImage(link_, memory, layout, image, BarProgress()); });
    if (result != kDone) {
      if (!ReportLinkFailure(result)) {
        dialogs_.ShowMessage(tr(operation_text::kReadFailed), MessageKind::Warning);
      }
    } else {
      TFlashForm& window = ContentWindow();
      window.SetImage(image.data(), std::int64_t(image.size()));
      window.ShowIn(mode);
    }
    progressBar_->setValue(0);
  });
}

void TForm1::ShowFileContent(const QString& name, ContentMode mode) {
  std::string content;
  const MemoFileRead read = ReadMemoFile(name, content);
  if (read == MemoFileRead::CannotOpen) {
    return;
  }
  TFlashForm& window = ContentWindow();
  window.Clear();
  if (read == MemoFileRead::TooLarge) {
    dialogs_.ShowMessage(TFlashForm::tr("The file is too large to be shown"), MessageKind::Warning);
    return;
  }
  window.SetFileContent(name, content, mode);
  window.ShowIn(mode);
}

TFlashForm& TForm1::ContentWindow() {
  if (contentWindow_ == nullptr) {
    ContentHost& host = *this;
    contentWindow_ = std::make_unique<TFlashForm>(host, dialogs_);
    contentWindow_->setWindowIcon(windowIcon());
  }
  return *contentWindow_;
}

void TForm1::SetFileName(ContentMode mode, const QString& name) {
  (mode == ContentMode::Flash ? flashFileEdit_ : eepromFileEdit_)->setText(name);
}

void TForm1::ClearFileName(ContentMode mode) {
  (mode == ContentMode::Flash ? flashFileEdit_ : eepromFileEdit_)->clear();
}

void TForm1::StartWrite(ContentMode mode) {
  RunUserOperation(mode == ContentMode::Flash ? &TForm1::WriteFlashClick : &TForm1::WriteEEPClick);
}

void TForm1::StartReadToScreen(ContentMode mode) {
  RunUserOperation(mode == ContentMode::Flash ? &TForm1::ReadFlashScrClick
                                              : &TForm1::ReadEEPScrClick);
}

}  // namespace quintarel
