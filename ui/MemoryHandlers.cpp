// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <sstream>
#include <vector>

#include "hexfile/FileReplacement.h"
#include "hexfile/HexWriter.h"
#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/OperationBracket.h"
#include "link/ResultCodes.h"
#include "operations/EraseOperation.h"
#include "operations/MemoryOperations.h"
#include "operations/OperationTexts.h"
#include "ui/ImageFile.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/QtText.h"
#include "ui/TProgressBar.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowQuestions.h"

namespace quintarel {

namespace {

namespace text = operation_text;

// What the window says of each memory.
struct MemoryTexts {
  const char* tooLarge;
  const char* writeFailed;
  const char* written;
  const char* read;
};

MemoryTexts TextsOf(Memory memory) {
  if (memory == Memory::Flash) {
    return {text::kFlashTooLarge, text::kFlashWriteFailed, text::kFlashWritten, text::kFlashRead};
  }
  return {text::kEepromTooLarge, text::kEepromWriteFailed, text::kEepromWritten, text::kEepromRead};
}

// Loads the file for a write or a verify and says why it is refused, before anything is sent.
// No name is no file to program: it is refused as empty.
// Before any device there is no memory: every file is refused as too large or empty.
std::optional<TransferImage> LoadForTransfer(Dialogs& dialogs, const QString& name,
                                             const DeviceEntry* chip, Memory memory) {
  if (name.isEmpty()) {
    dialogs.ShowMessage(TForm1::tr(text::kNoFileChosen), MessageKind::Warning);
    return std::nullopt;
  }
  TransferImage image = LoadTransferImage(FilePath(name), memory, LayoutOf(chip, memory).size);
  switch (image.problem) {
    case ImageProblem::None:
      return image;
    case ImageProblem::FileRefused:
      dialogs.ShowMessage(RefusalMessage(image.loaded, name), MessageKind::Warning);
      break;
    case ImageProblem::Empty:
      dialogs.ShowMessage(TForm1::tr(text::kFileEmpty), MessageKind::Warning);
      break;
    case ImageProblem::TooLarge:
      dialogs.ShowMessage(TForm1::tr(TextsOf(memory).tooLarge), MessageKind::Warning);
      break;
  }
  return std::nullopt;
}

// "First difference at 0x01A4: file 3C, chip FF; 12 bytes differ".
QString DifferencesText(const Differences& found) {
  const Difference& first = found.listed.front();
  const QString address =
      QStringLiteral("%1").arg(first.address, 4, 16, QLatin1Char('0')).toUpper();
  const QString head = TForm1::tr("First difference at 0x%1: file %2, chip %3")
                           .arg(address, HexByteQString(first.file), HexByteQString(first.chip));
  return found.count == 1 ? head + TForm1::tr("; 1 byte differs")
                          : head + TForm1::tr("; %1 bytes differ").arg(found.count);
}

// The image in the format the file's extension names (.bin, .srec, else Intel HEX).
bool WriteWhole(FileReplacement& file, const std::filesystem::path& path,
                const std::vector<std::uint8_t>& image) {
  return file.Commit(
      WriteImageText(FormatFromName(path), image.data(), std::int64_t(image.size())));
}

}  // namespace

void TForm1::BindMemory() {
  connect(chooseFlashFileButton_, &QPushButton::clicked, this, &TForm1::OpenHEXClick);
  connect(chooseEepromFileButton_, &QPushButton::clicked, this, &TForm1::OpenEEPClick);
  BindOperation(eraseButton_, &TForm1::EraseClick);
  BindOperation(readFlashButton_, &TForm1::ReadFlashClick);
  BindOperation(readEepromButton_, &TForm1::ReadEEPClick);
  BindOperation(writeFlashButton_, &TForm1::WriteFlashClick);
  BindOperation(writeEepromButton_, &TForm1::WriteEEPClick);
  BindOperation(verifyFlashButton_, &TForm1::VerifyFlashClick);
  BindOperation(verifyEepromButton_, &TForm1::VerifyEEPClick);
}

void TForm1::EraseClick() {
  RunOperation(link_, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    AskingUser user(this, dialogs_);
    const EraseOutcome erase = OffWindowThread(
        [&] { return EraseCheckedChip(link_, *chip, user, InWindowLanguage, BarProgress()); });
    if (!erase.Started()) {
      static_cast<void>(Cleared(erase.decision, text::kEraseFailed));  // told there
      return;
    }
    if (!erase.Erased()) {
      if (!ReportLinkFailure(erase.link, text::kPartlyErased)) {
        dialogs_.ShowMessage(tr(text::kEraseFailed), MessageKind::Warning);
      }
      return;
    }
    dialogs_.ShowMessage(tr(text::kErased));
    // The window then shows the erased chip's bytes; each read is an operation of its own.
    for (int pass = 0; pass < 2; ++pass) {
      ReadCalClick();
      ReadFuseClick();
      ReadLockClick();
    }
  });
}

void TForm1::OpenHEXClick() {
  const QString name = dialogs_.ChooseFileToOpen(flashFileDialog_);
  if (!name.isEmpty()) {
    flashFileEdit_->setText(name);
  }
}

void TForm1::OpenEEPClick() {
  const QString name = dialogs_.ChooseFileToOpen(eepromFileDialog_);
  if (!name.isEmpty()) {
    eepromFileEdit_->setText(name);
  }
}

void TForm1::ReadFlashClick() {
  RunOperation(link_, FinalBreak::Yes,
               [this] { ReadToFile(flashFileEdit_->text(), Memory::Flash); });
}

void TForm1::ReadEEPClick() {
  RunOperation(link_, FinalBreak::Yes,
               [this] { ReadToFile(eepromFileEdit_->text(), Memory::Eeprom); });
}

void TForm1::WriteFlashClick() {
  RunOperation(link_, FinalBreak::Yes, [this] {
    // An edition without the check box always erases before it programs.
    const bool eraseFirst = !edition_.hasAutoEraseCheck || autoEraseBox_->isChecked();
    WriteFromFile(flashFileEdit_->text(), Memory::Flash, eraseFirst);
  });
}

void TForm1::WriteEEPClick() {
  RunOperation(link_, FinalBreak::Yes,
               [this] { WriteFromFile(eepromFileEdit_->text(), Memory::Eeprom, false); });
}

void TForm1::VerifyFlashClick() {
  RunOperation(link_, FinalBreak::Yes,
               [this] { VerifyWithFile(flashFileEdit_->text(), Memory::Flash); });
}

void TForm1::VerifyEEPClick() {
  RunOperation(link_, FinalBreak::Yes,
               [this] { VerifyWithFile(eepromFileEdit_->text(), Memory::Eeprom); });
}

void TForm1::WriteFromFile(const QString& name, Memory memory, bool eraseFirst) {
  const DeviceEntry* chip = CurrentChip();
  const std::optional<TransferImage> image = LoadForTransfer(dialogs_, name, chip, memory);
  if (!image || chip == nullptr) {
    progressBar_->setValue(0);
    return;
  }
  // An edition without the check box always reads back what it wrote.
  const MemoryWriteOptions options{
      .eraseFirst = eraseFirst,
      .verifyAfter = !edition_.hasVerifyAfterWriteCheck || verifyAfterWriteBox_->isChecked()};
  AskingUser user(this, dialogs_);
  const MemoryWriteOutcome outcome = OffWindowThread([&] {
    return WriteMemoryFromImage(link_, *chip, memory, *image, options, user, InWindowLanguage,
                                BarProgress());
  });
  using Stage = MemoryWriteOutcome::Stage;
  const char* partly =
      memory == Memory::Flash ? text::kFlashPartlyWritten : text::kEepromPartlyWritten;
  switch (outcome.stage) {
    case Stage::Check:
      static_cast<void>(Cleared(outcome.decision, TextsOf(memory).writeFailed));  // told there
      break;
    case Stage::Erase:
    case Stage::Write:
      if (!ReportLinkFailure(outcome.link, partly)) {
        dialogs_.ShowMessage(
            tr(outcome.stage == Stage::Erase ? text::kEraseFailed : TextsOf(memory).writeFailed),
            MessageKind::Warning);
      }
      break;
    case Stage::Verify:
      TellVerifyFailure(outcome.verify);
      break;
    case Stage::Done:
      dialogs_.ShowMessage(outcome.verified
                               ? tr(TextsOf(memory).written) + u'\n' + tr(text::kVerified)
                               : tr(TextsOf(memory).written));
      if (memory == Memory::Flash) {
        OfferConfigOfFile(image->loaded.config);
      }
      break;
  }
  progressBar_->setValue(0);
}

void TForm1::VerifyWithFile(const QString& name, Memory memory) {
  const DeviceEntry* chip = CurrentChip();
  if (const std::optional<TransferImage> image = LoadForTransfer(dialogs_, name, chip, memory);
      image && chip != nullptr && VerifyImage(*chip, memory, *image)) {
    dialogs_.ShowMessage(tr(text::kVerified));
  }
  progressBar_->setValue(0);
}

bool TForm1::VerifyImage(const DeviceEntry& chip, Memory memory, const TransferImage& image) {
  const MemoryVerify verify = OffWindowThread(
      [&] { return VerifyMemoryWithImage(link_, chip, memory, image, 1, BarProgress()); });
  if (verify.result == kDone) {
    return true;
  }
  TellVerifyFailure(verify);
  return false;
}

void TForm1::TellVerifyFailure(const MemoryVerify& verify) {
  if (ReportLinkFailure(verify.result)) {
    return;
  }
  QString message = tr(VerifyFailureText(verify));
  if (verify.result == kDifferenceFound && !verify.found.listed.empty()) {
    message += u'\n' + DifferencesText(verify.found);
  }
  dialogs_.ShowMessage(message, MessageKind::Warning);
}

// The new content goes to a file beside the target, which replaces it only once the chip was
// read and the file written whole: a failed read or write leaves the target as it was.
void TForm1::ReadToFile(const QString& name, Memory memory) {
  // An empty name: nothing to read into, and nothing to say.
  if (name.isEmpty() || !MayWriteTarget(dialogs_, name)) {
    return;
  }
  const std::filesystem::path path = FilePath(name);
  FileReplacement file(path);
  if (!file.Ready()) {
    dialogs_.ShowMessage(FileWriteFailureMessage(name, file.Problem(), file.Error()),
                         MessageKind::Warning);
    return;
  }
  std::vector<std::uint8_t> image;
  const MemoryLayout layout = LayoutOf(CurrentChip(), memory);
  const LinkResult result =
      OffWindowThread([&] { return ReadMemoryImage(link_, memory, layout, image, BarProgress()); });
  if (result != kDone) {
    if (!ReportLinkFailure(result)) {
      dialogs_.ShowMessage(tr(text::kReadFailed), MessageKind::Warning);
    }
  } else if (!WriteWhole(file, path, image)) {
    dialogs_.ShowMessage(FileWriteFailureMessage(name, file.Problem(), file.Error()),
                         MessageKind::Warning);
  } else {
    dialogs_.ShowMessage(tr(TextsOf(memory).read));
  }
  progressBar_->setValue(0);
}

}  // namespace quintarel
