// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "operations/ConfigWriteCheck.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"
#include "ui/ByteEditorRules.h"
#include "ui/ConfigWriteQuestion.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/QtText.h"

namespace quintarel {

namespace {

namespace text = operation_text;

// Bit 0 first, each change running the box's toggle rule.
void UncheckBoxes(TForm1& form, ConfigByte byte) {
  for (int bit = 0; bit < 8; ++bit) {
    form.SetBoxChecked({byte, bit}, false);
  }
}

// Bit 7 first, disabled boxes included; a checked box is a 0 bit.
void ShowBitsOf(TForm1& form, ConfigByte byte, std::uint8_t value) {
  for (int bit = 7; bit >= 0; --bit) {
    form.SetBoxChecked({byte, bit}, ((value >> bit) & 1) == 0);
  }
}

// Whether the edit shows the byte read, in the bits the chip has.
bool Shows(const TForm1& form, const DeviceEntry& chip, ConfigByte byte, std::uint8_t value) {
  const std::string text = form.Edit(byte)->text().toStdString();
  const HexByteReading shown = ReadHexByte(text);
  return text.size() == 2 && shown.valid && ConfigAgrees(chip, byte, shown.value, value);
}

bool ShowsFuses(const TForm1& form, const DeviceEntry& chip, const FuseBytes& fuses) {
  return Shows(form, chip, ConfigByte::HF, fuses.high) &&
         Shows(form, chip, ConfigByte::LF, fuses.low) &&
         Shows(form, chip, ConfigByte::EF, fuses.extended);
}

// The byte that an edit's text names, or none when the text is not two valid digits; the
// form has then told the user. A bad text is never written to the chip as 255: a low fuse
// of FF selects an external clock, which can leave the chip unreachable.
std::optional<std::uint8_t> TypedByte(TForm1& form, ConfigByte byte) {
  const QString text = form.Edit(byte)->text();
  const std::uint8_t value = form.ParseHexByte(text);
  if (!ReadHexByte(text.left(2).toLatin1().toStdString()).valid) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

void TForm1::BindChipBytes() {
  connect(DefaultFuse, &QPushButton::clicked, this, &TForm1::DefaultFuseClick);
  connect(DefaultLock, &QPushButton::clicked, this, &TForm1::DefaultLockClick);
  const std::pair<QPushButton*, void (TForm1::*)()> operations[] = {
      {ReadID, &TForm1::ReadIDClick},         {ReadCal, &TForm1::ReadCalClick},
      {ReadFuse, &TForm1::ReadFuseClick},     {ReadLock, &TForm1::ReadLockClick},
      {VerifyFuse, &TForm1::VerifyFuseClick}, {VerifyLock, &TForm1::VerifyLockClick},
      {WriteFuse, &TForm1::WriteFuseClick},   {WriteLock, &TForm1::WriteLockClick},
  };
  for (const auto& [button, handler] : operations) {
    connect(button, &QPushButton::clicked, this, [this, handler] { RunUserOperation(handler); });
  }
}

void TForm1::DefaultFuseClick() {
  // The profile leaves disabled boxes as they are, so they start from a known state.
  for (ConfigByte byte : {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
    UncheckBoxes(*this, byte);
  }
  ApplyDeviceProfile(Profile, *this);
  for (ConfigByte byte : {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
    CommitByte(byte);
  }
  dialogs_.ShowMessage(
      tr("The Fuses are set by default. To write them to the controller, use the Write button"));
}

void TForm1::DefaultLockClick() {
  UncheckBoxes(*this, ConfigByte::LB);
  LB->setText(QStringLiteral("FF"));
  CommitByte(ConfigByte::LB);
  dialogs_.ShowMessage(tr(
      "The Lock bits are set by default. To write them to the controller, use the Write button"));
}

void TForm1::ReadIDClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    std::array<std::uint8_t, 3> signature{};
    if (const LinkResult entered = OffWindowThread([&] { return EnterProgramming(Link); });
        entered != kDone) {
      ReportLinkFailure(entered);
      return;
    }
    if (const LinkResult read =
            OffWindowThread([&] { return ReadSignatureBytes(Link, signature); });
        read != kDone) {
      ReportLinkFailure(read);
      return;
    }
    ID->setText(FromView(HexBytesText(signature, " ")));
  });
}

void TForm1::ReadCalClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    std::array<std::uint8_t, 4> calibration{};
    if (const LinkResult entered = OffWindowThread([&] { return EnterProgramming(Link); });
        entered != kDone) {
      ReportLinkFailure(entered);
      return;
    }
    if (const LinkResult read =
            OffWindowThread([&] { return ReadCalibration(Link, Profile.CalCount, calibration); });
        read != kDone) {
      ReportLinkFailure(read);
      return;
    }
    QString text;
    for (std::size_t i = 0; i < std::min<std::size_t>(Profile.CalCount, calibration.size()); ++i) {
      text += HexByteQString(calibration[i]) + QLatin1Char(' ');
    }
    CalCell->setText(text);
  });
}

void TForm1::ReadFuseClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    std::array<std::uint8_t, 3> read{};
    if (chip == nullptr) {
      return;
    }
    if (const LinkResult result = OffWindowThread([&] { return ReadFuseBytes(Link, *chip, read); });
        result != kDone) {
      ReportLinkFailure(result);
      return;
    }
    const FuseBytes fuses = FusesFromReadOrder(read);
    ShowBitsOf(*this, ConfigByte::HF, fuses.high);
    ShowBitsOf(*this, ConfigByte::LF, fuses.low);
    ShowBitsOf(*this, ConfigByte::EF, fuses.extended);
    // The toggle rules rewrote the texts along the way; these are the ones that stay.
    HF->setText(HexByteQString(fuses.high));
    LF->setText(HexByteQString(fuses.low));
    EF->setText(HexByteQString(fuses.extended));
  });
}

void TForm1::ReadLockClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    std::uint8_t lock = 0xFF;
    if (chip == nullptr) {
      return;
    }
    if (const LinkResult result = OffWindowThread([&] { return ReadLockByte(Link, *chip, lock); });
        result != kDone) {
      ReportLinkFailure(result);
      return;
    }
    ShowBitsOf(*this, ConfigByte::LB, lock);
    LB->setText(HexByteQString(lock));
  });
}

void TForm1::VerifyFuseClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    std::array<std::uint8_t, 3> read{};
    if (chip == nullptr) {
      return;
    }
    if (const LinkResult result = OffWindowThread([&] { return ReadFuseBytes(Link, *chip, read); });
        result != kDone) {
      ReportLinkFailure(result);
      return;
    }
    dialogs_.ShowMessage(ShowsFuses(*this, *chip, FusesFromReadOrder(read))
                             ? tr(text::kVerified)
                             : tr(text::kVerifyFailedLockBits));
  });
}

void TForm1::VerifyLockClick() {
  RunOperation(Link, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    std::uint8_t lock = 0xFF;
    if (chip == nullptr) {
      return;
    }
    if (const LinkResult result = OffWindowThread([&] { return ReadLockByte(Link, *chip, lock); });
        result != kDone) {
      ReportLinkFailure(result);
      return;
    }
    dialogs_.ShowMessage(Shows(*this, *chip, ConfigByte::LB, lock) ? tr(text::kVerified)
                                                                   : tr(text::kLockVerifyFailed));
  });
}

bool TForm1::ConfirmConfigWrite(const DeviceEntry& chip, ConfigByte written,
                                const ConfigBytes& next) {
  const int sck = SCK->currentIndex();
  const std::int32_t sckHz =
      sck >= 0 && sck < int(kSckRates.size()) ? kSckRates[std::size_t(sck)].hz : kSckRates[0].hz;
  const PlannedConfigWrite plan =
      OffWindowThread([&] { return PlanConfigWrite(Link, chip, written, next, sckHz); });
  if (plan.read != kDone) {
    ReportLinkFailure(plan.read);
    return false;
  }
  if (!plan.review.NeedsConfirmation()) {
    return true;
  }
  return dialogs_.Confirm(ConfigWriteQuestion(plan.review, plan.clockBefore, plan.clockAfter),
                          tr("Write"));
}

void TForm1::WriteFuseClick() {
  const std::optional<std::uint8_t> low = TypedByte(*this, ConfigByte::LF);
  const std::optional<std::uint8_t> high = TypedByte(*this, ConfigByte::HF);
  const std::optional<std::uint8_t> extended = TypedByte(*this, ConfigByte::EF);
  if (!low || !high || !extended) {
    return;
  }
  RunOperation(Link, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    FuseBytes readBack;
    if (chip == nullptr ||
        !ConfirmConfigWrite(*chip, ConfigByte::LF, {*low, *high, *extended, 0xFF})) {
      return;
    }
    if (const LinkResult result = OffWindowThread([&] {
          return WriteFusesAndReadBack(
              Link, *chip, {.high = *high, .low = *low, .extended = *extended}, readBack);
        });
        result != kDone) {
      ReportLinkFailure(result, text::kFusesPartlyWritten);
      return;
    }
    if (ShowsFuses(*this, *chip, readBack)) {
      dialogs_.ShowMessage(tr(text::kFusesWritten));
      return;
    }
    dialogs_.ShowMessage(tr(text::kFuseWriteFailed));
    // Each read is an operation of its own: the first closes the port this one opened.
    ReadFuseClick();
    ReadFuseClick();
  });
}

void TForm1::WriteLockClick() {
  const std::optional<std::uint8_t> lock = TypedByte(*this, ConfigByte::LB);
  if (!lock) {
    return;
  }
  RunOperation(Link, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    std::uint8_t readBack = 0xFF;
    if (chip == nullptr || !ConfirmConfigWrite(*chip, ConfigByte::LB, {0xFF, 0xFF, 0xFF, *lock})) {
      return;
    }
    if (const LinkResult result =
            OffWindowThread([&] { return WriteLockAndReadBack(Link, *chip, *lock, readBack); });
        result != kDone) {
      ReportLinkFailure(result);
      return;
    }
    if (Shows(*this, *chip, ConfigByte::LB, readBack)) {
      dialogs_.ShowMessage(tr(text::kLockWritten));
      return;
    }
    dialogs_.ShowMessage(tr(text::kLockWriteFailed));
    ReadLockClick();
    ReadLockClick();
  });
}

}  // namespace quintarel
