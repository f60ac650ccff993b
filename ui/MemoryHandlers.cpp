// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "hexfile/FileReplacement.h"
#include "hexfile/HexWriter.h"
#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/OperationBracket.h"
#include "link/ResultCodes.h"
#include "link/TransferRules.h"
#include "ui/ByteEditorRules.h"
#include "ui/ImageFile.h"
#include "ui/Mainform.h"

namespace quintarel {

namespace {

// What differs between the flash and the EEPROM operations.
struct MemorySide {
  bool flash;
  std::int32_t size;
  std::int32_t pages;
  std::int32_t step;  // page words for flash, page bytes for EEPROM
  QString tooLarge;
  QString writeFailed;
  QString written;
  QString read;
};

MemorySide FlashSide(const DeviceProfile& profile) {
  return {true,
          profile.FlashSize,
          profile.FlashPages,
          profile.FlashPageWords,
          TForm1::tr("The file size exceeds the volume of Flash-memory of the controller"),
          TForm1::tr("Flash-memory writting failed"),
          TForm1::tr("Flash-memory is written successfully"),
          TForm1::tr("FLASH-memory is read successfully")};
}

MemorySide EepromSide(const DeviceProfile& profile) {
  return {false,
          profile.EEPSize,
          profile.EEPPages,
          profile.EEPPageSize,
          TForm1::tr("The file size exceeds the volume of EEPROM-memory of the controller"),
          TForm1::tr("EEPROM-memory writting failed"),
          TForm1::tr("EEPROM-memory is written successfully"),
          TForm1::tr("EEPROM-memory is read successfully")};
}

// Loads the file for a write or a verify and says why it is refused, before anything is sent.
// Verify refuses what Write refuses: an image that does not fit is not this memory's content.
bool LoadForTransfer(Dialogs& dialogs, const QString& name, const MemorySide& side,
                     FileImage& image) {
  image = LoadFileImage(name, side.size);
  if (image.refusal != HexRefusal::None) {
    dialogs.ShowMessage(RefusalMessage(image, name));
    return false;
  }
  switch (CheckWriteLength(image.length, side.size)) {
    case ImageAnswer::Transfer:
      return true;
    case ImageAnswer::Empty:
      dialogs.ShowMessage(TForm1::tr("File is empty"));
      return false;
    case ImageAnswer::TooLarge:
      dialogs.ShowMessage(side.tooLarge);
      return false;
  }
  return false;
}

std::int32_t ProgressMax(const MemorySide& side, std::int32_t length) {
  return side.flash ? FlashProgressMax(length, side.step) : EepromProgressMax(length, side.step);
}

void WriteFromFile(TForm1& form, Dialogs& dialogs, const QString& name, const MemorySide& side,
                   bool eraseFirst) {
  FileImage image;
  const DeviceEntry* chip = form.CurrentChip();
  if (LoadForTransfer(dialogs, name, side, image) && chip != nullptr) {
    const int erased = eraseFirst ? EraseChip(form.Link, *chip) : kDone;
    if (erased != kDone) {
      if (!form.ReportLinkFailure(erased)) {
        dialogs.ShowMessage(TForm1::tr("Chip erasing failed"));
      }
    } else {
      form.ProgressBar1->setMaximum(ProgressMax(side, image.length));
      const Progress step = [&form] { form.AdvanceProgress(); };
      const int result =
          side.flash
              ? WriteFlashMemory(form.Link, *chip, image.bytes,
                                 FlashWriteLength(image.length, side.step), side.step, step)
              : WriteEepromMemory(form.Link, *chip, image.bytes,
                                  EepromWriteLength(image.length, side.step), side.step, step);
      if (result == kDone || !form.ReportLinkFailure(result)) {
        dialogs.ShowMessage(result == kDone ? side.written : side.writeFailed);
      }
    }
  }
  form.ProgressBar1->setValue(0);
}

// "First difference at 0x01A4: file 3C, chip FF; 12 bytes differ".
QString DifferencesText(const Differences& found) {
  const Difference& first = found.listed.front();
  const QString address =
      QStringLiteral("%1").arg(first.address, 4, 16, QLatin1Char('0')).toUpper();
  const QString head = TForm1::tr("First difference at 0x%1: file %2, chip %3")
                           .arg(address, QString::fromStdString(FormatHexByte(first.file)),
                                QString::fromStdString(FormatHexByte(first.chip)));
  return found.count == 1 ? head + TForm1::tr("; 1 byte differs")
                          : head + TForm1::tr("; %1 bytes differ").arg(found.count);
}

void VerifyWithFile(TForm1& form, Dialogs& dialogs, const QString& name, const MemorySide& side) {
  FileImage image;
  if (LoadForTransfer(dialogs, name, side, image)) {
    form.ProgressBar1->setMaximum(ProgressMax(side, image.length));
    const Progress step = [&form] { form.AdvanceProgress(); };
    Differences found;
    found.limit = 1;
    const int result =
        side.flash
            ? VerifyFlashMemory(form.Link, image.bytes, image.length, side.step, step, &found)
            : VerifyEepromMemory(form.Link, image.bytes, image.length, side.step, step, &found);
    if (result == kDone) {
      dialogs.ShowMessage(TForm1::tr("Verification successful"));
    } else if (!form.ReportLinkFailure(result)) {
      QString text = TForm1::tr("Verification failed. Lock bits may be set");
      if (result == kDifferenceFound && !found.listed.empty()) {
        text += u'\n' + DifferencesText(found);
      }
      dialogs.ShowMessage(text);
    }
  }
  form.ProgressBar1->setValue(0);
}

bool WriteWhole(FileReplacement& file, const std::vector<std::uint8_t>& image) {
  std::ostringstream text;
  return WriteHexImage(text, image.data(), std::int64_t(image.size())) && file.Commit(text.str());
}

// The new content goes to a file beside the target, which replaces it only once the chip was
// read and the file written whole: a failed read or write leaves the target as it was.
void ReadToFile(TForm1& form, Dialogs& dialogs, const QString& name, const MemorySide& side) {
  FileReplacement file(FilePath(name));
  // A device, a FIFO or a folder is never replaced by a file, and the user is told; an empty
  // name or a folder that takes no file: nothing to read into, and nothing to say.
  if (!file.Ready()) {
    if (file.Problem() == ReplacementProblem::NotRegularFile) {
      dialogs.ShowMessage(NotRegularTargetMessage(name));
    }
    return;
  }
  std::vector<std::uint8_t> image(std::size_t(std::max<std::int32_t>(side.size, 0)), 0xFF);
  form.ProgressBar1->setMaximum(side.pages);
  const Progress step = [&form] { form.AdvanceProgress(); };
  const int result = side.flash ? ReadFlashMemory(form.Link, image, side.size, side.step, step)
                                : ReadEepromMemory(form.Link, image, side.size, side.step, step);
  if (result != kDone) {
    if (!form.ReportLinkFailure(result)) {
      dialogs.ShowMessage(TForm1::tr("Reading failed. Lock bits may be set"));
    }
  } else if (!WriteWhole(file, image)) {
    dialogs.ShowMessage(FileNotWrittenMessage());
  } else {
    dialogs.ShowMessage(side.read);
  }
  form.ProgressBar1->setValue(0);
}

}  // namespace

void TForm1::BindMemory() {
  const std::pair<QPushButton*, void (TForm1::*)()> bindings[] = {
      {Erase, &TForm1::EraseClick},         {OpenHEX, &TForm1::OpenHEXClick},
      {OpenEEP, &TForm1::OpenEEPClick},     {ReadFlash, &TForm1::ReadFlashClick},
      {ReadEEP, &TForm1::ReadEEPClick},     {WriteFlash, &TForm1::WriteFlashClick},
      {WriteEEP, &TForm1::WriteEEPClick},   {VerifyFlash, &TForm1::VerifyFlashClick},
      {VerifyEEP, &TForm1::VerifyEEPClick},
  };
  for (const auto& [button, handler] : bindings) {
    if (button != nullptr) {
      connect(button, &QPushButton::clicked, this, handler);
    }
  }
}

void TForm1::EraseClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    if (const int erased = EraseChip(Link, *chip); erased != kDone) {
      if (!ReportLinkFailure(erased)) {
        dialogs_.ShowMessage(tr("Chip erasing failed"));
      }
      return;
    }
    dialogs_.ShowMessage(tr("Chip erased successfully"));
    // The window then shows the erased chip's bytes; each read is an operation of its own.
    for (int pass = 0; pass < 2; ++pass) {
      ReadCalClick();
      ReadFuseClick();
      ReadLockClick();
    }
  });
}

void TForm1::OpenHEXClick() {
  const QString name = dialogs_.ChooseFileToOpen(OpenDialog1);
  if (!name.isEmpty()) {
    FlashFile->setText(name);
  }
}

void TForm1::OpenEEPClick() {
  const QString name = dialogs_.ChooseFileToOpen(OpenDialog2);
  if (!name.isEmpty()) {
    EEPFile->setText(name);
  }
}

void TForm1::ReadFlashClick() {
  RunOperation(Link, FinalBreak::Yes,
               [this] { ReadToFile(*this, dialogs_, FlashFile->text(), FlashSide(Profile)); });
}

void TForm1::ReadEEPClick() {
  RunOperation(Link, FinalBreak::Yes,
               [this] { ReadToFile(*this, dialogs_, EEPFile->text(), EepromSide(Profile)); });
}

void TForm1::WriteFlashClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    // An edition without the check box always erases before it programs.
    const bool eraseFirst = !edition_.hasAutoEraseCheck || AutoEraseCheck->isChecked();
    WriteFromFile(*this, dialogs_, FlashFile->text(), FlashSide(Profile), eraseFirst);
  });
}

void TForm1::WriteEEPClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    WriteFromFile(*this, dialogs_, EEPFile->text(), EepromSide(Profile), false);
  });
}

void TForm1::VerifyFlashClick() {
  RunOperation(Link, FinalBreak::Yes,
               [this] { VerifyWithFile(*this, dialogs_, FlashFile->text(), FlashSide(Profile)); });
}

void TForm1::VerifyEEPClick() {
  RunOperation(Link, FinalBreak::Yes,
               [this] { VerifyWithFile(*this, dialogs_, EEPFile->text(), EepromSide(Profile)); });
}

}  // namespace quintarel
