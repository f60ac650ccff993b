// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "link/OperationBracket.h"
#include "link/ResultCodes.h"
#include "operations/MemoryOperations.h"
#include "operations/OperationTexts.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"
#include "ui/MemoText.h"
#include "ui/OffWindowThread.h"

namespace quintarel {

namespace {

void ReadToScreen(TForm1& form, Dialogs& dialogs, Memory memory, ContentMode mode) {
  if (form.FlashForm == nullptr) {
    return;
  }
  RunOperation(form.Link, FinalBreak::Yes, [&] {
    std::vector<std::uint8_t> image;
    const MemoryLayout layout = LayoutOf(form.CurrentChip(), memory);
    const LinkResult result = OffWindowThread(
        [&] { return ReadMemoryImage(form.Link, memory, layout, image, form.BarProgress()); });
    if (result != kDone) {
      if (!form.ReportLinkFailure(result)) {
        dialogs.ShowMessage(TForm1::tr(operation_text::kReadFailed));
      }
    } else {
      form.FlashForm->Memo1->setPlainText(MemoListing(image.data(), std::int64_t(image.size())));
      form.FlashForm->ShowIn(mode);
    }
    form.ProgressBar1->setValue(0);
  });
}

void ShowFileContent(TForm1& form, Dialogs& dialogs, const QString& name, ContentMode mode) {
  if (form.FlashForm == nullptr) {
    return;
  }
  QString text;
  const MemoFileRead read = ReadMemoFile(name, text);
  if (read == MemoFileRead::CannotOpen) {
    return;
  }
  form.FlashForm->Memo1->clear();
  if (read == MemoFileRead::TooLarge) {
    dialogs.ShowMessage(TFlashForm::tr("The file is too large to be shown"));
    return;
  }
  form.FlashForm->Memo1->setPlainText(text);
  form.FlashForm->ShowIn(mode);
}

}  // namespace

void TForm1::BindContent() {
  // An edition without the content window has none of these buttons.
  if (!edition_.hasContentWindow) {
    return;
  }
  connect(ReadFlashScr, &QPushButton::clicked, this,
          [this] { RunUserOperation(&TForm1::ReadFlashScrClick); });
  connect(ReadEEPScr, &QPushButton::clicked, this,
          [this] { RunUserOperation(&TForm1::ReadEEPScrClick); });
  connect(ShowFlash, &QPushButton::clicked, this, &TForm1::ShowFlashClick);
  connect(ShowEEP, &QPushButton::clicked, this, &TForm1::ShowEEPClick);
}

void TForm1::ReadFlashScrClick() {
  ReadToScreen(*this, dialogs_, Memory::Flash, ContentMode::Flash);
}

void TForm1::ReadEEPScrClick() {
  ReadToScreen(*this, dialogs_, Memory::Eeprom, ContentMode::Eeprom);
}

void TForm1::ShowFlashClick() {
  ShowFileContent(*this, dialogs_, FlashFile->text(), ContentMode::Flash);
}

void TForm1::ShowEEPClick() {
  ShowFileContent(*this, dialogs_, EEPFile->text(), ContentMode::Eeprom);
}

}  // namespace quintarel
