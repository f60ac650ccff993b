// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "link/MemoryTransfers.h"
#include "link/OperationBracket.h"
#include "link/ResultCodes.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"
#include "ui/MemoText.h"

namespace quintarel {

namespace {

using MemoryRead = int (*)(ProgrammerLink&, std::span<std::uint8_t>, std::int32_t, std::int32_t,
                           const Progress&);

// One memory as "Read to screen" reads it: its size, the progress maximum, the step of one
// progress point, and the loop that reads it.
struct ScreenRead {
  std::int32_t size;
  std::int32_t progressMax;
  std::int32_t step;
  MemoryRead read;
  ContentMode mode;
};

void ReadToScreen(TForm1& form, Dialogs& dialogs, const ScreenRead& memory) {
  if (form.FlashForm == nullptr) {
    return;
  }
  RunOperation(form.Link, FinalBreak::Yes, [&] {
    std::vector<std::uint8_t> image(std::size_t(std::max(memory.size, 0)), 0xFF);
    form.ProgressBar1->setMaximum(memory.progressMax);
    const int result = memory.read(form.Link, image, memory.size, memory.step,
                                   [&form] { form.AdvanceProgress(); });
    if (result != kDone) {
      if (!form.ReportLinkFailure(result)) {
        dialogs.ShowMessage(TForm1::tr("Reading failed. Lock bits may be set"));
      }
    } else {
      form.FlashForm->Memo1->setPlainText(MemoListing(image.data(), std::int64_t(image.size())));
      form.FlashForm->ShowIn(memory.mode);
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
  connect(ReadFlashScr, &QPushButton::clicked, this, &TForm1::ReadFlashScrClick);
  connect(ReadEEPScr, &QPushButton::clicked, this, &TForm1::ReadEEPScrClick);
  connect(ShowFlash, &QPushButton::clicked, this, &TForm1::ShowFlashClick);
  connect(ShowEEP, &QPushButton::clicked, this, &TForm1::ShowEEPClick);
}

void TForm1::ReadFlashScrClick() {
  ReadToScreen(*this, dialogs_,
               {Profile.FlashSize, Profile.FlashPages, Profile.FlashPageWords, &ReadFlashMemory,
                ContentMode::Flash});
}

void TForm1::ReadEEPScrClick() {
  ReadToScreen(*this, dialogs_,
               {Profile.EEPSize, Profile.EEPPages, Profile.EEPPageSize, &ReadEepromMemory,
                ContentMode::Eeprom});
}

void TForm1::ShowFlashClick() {
  ShowFileContent(*this, dialogs_, FlashFile->text(), ContentMode::Flash);
}

void TForm1::ShowEEPClick() {
  ShowFileContent(*this, dialogs_, EEPFile->text(), ContentMode::Eeprom);
}

}  // namespace quintarel
