// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "devices/DeviceProfile.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "operations/ConfigOperations.h"
#include "operations/HexText.h"
#include "operations/IdentityOperations.h"
#include "operations/OperationTexts.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/QtText.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowQuestions.h"

namespace quintarel {

namespace {

namespace text = operation_text;

// Bit 0 first, each change running the box's toggle rule.
void UncheckBoxes(ByteEditor& editor, ConfigByte byte) {
  for (int bit = 0; bit < 8; ++bit) {
    editor.SetBoxChecked({byte, bit}, false);
  }
}

// Bit 7 first, disabled boxes included; a checked box is a 0 bit.
void ShowBitsOf(ByteEditor& editor, ConfigByte byte, std::uint8_t value) {
  for (int bit = 7; bit >= 0; --bit) {
    editor.SetBoxChecked({byte, bit}, ((value >> bit) & 1) == 0);
  }
}

// The window gives every fuse byte: the editor holds all three.
GivenFuses Given(const FuseBytes& typed) {
  return {typed.low, typed.high, typed.extended};
}

}  // namespace

void TForm1::BindChipBytes() {
  connect(defaultFusesButton_, &QPushButton::clicked, this, &TForm1::DefaultFuseClick);
  connect(defaultLockButton_, &QPushButton::clicked, this, &TForm1::DefaultLockClick);
  BindOperation(readSignatureButton_, &TForm1::ReadIDClick);
  BindOperation(readCalibrationButton_, &TForm1::ReadCalClick);
  BindOperation(readFusesButton_, &TForm1::ReadFuseClick);
  BindOperation(readLockButton_, &TForm1::ReadLockClick);
  BindOperation(verifyFusesButton_, &TForm1::VerifyFuseClick);
  BindOperation(verifyLockButton_, &TForm1::VerifyLockClick);
  BindOperation(writeFusesButton_, &TForm1::WriteFuseClick);
  BindOperation(writeLockButton_, &TForm1::WriteLockClick);
}

void TForm1::DefaultFuseClick() {
  // Applying the device leaves disabled boxes as they are, so they start from a known state.
  for (ConfigByte byte : {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
    UncheckBoxes(*this, byte);
  }
  if (chip_ != nullptr) {
    ApplyDeviceProfile(*chip_, *this);
  }
  for (ConfigByte byte : {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
    CommitByte(byte);
  }
  dialogs_.ShowMessage(
      tr("The Fuses are set by default. To write them to the controller, use the Write button"));
}

void TForm1::DefaultLockClick() {
  UncheckBoxes(*this, ConfigByte::LB);
  Edit(ConfigByte::LB)->setText(QStringLiteral("FF"));
  CommitByte(ConfigByte::LB);
  dialogs_.ShowMessage(tr(
      "The Lock bits are set by default. To write them to the controller, use the Write button"));
}

void TForm1::ReadIDClick() {
  RunOperation(link_, FinalBreak::Yes, [this] {
    const SignatureRead read = OffWindowThread([&] { return ReadChipSignature(link_); });
    if (read.link != kDone) {
      ReportLinkFailure(read.link);
      return;
    }
    signatureEdit_->setText(FromView(HexBytesText(read.signature, " ")));
  });
}

void TForm1::ReadCalClick() {
  // Without a device there are no cells to read: only the entry goes out.
  const std::uint8_t cells = chip_ != nullptr ? chip_->calCount : 0;
  RunOperation(link_, FinalBreak::Yes, [this, cells] {
    const CalibrationRead read = OffWindowThread([&] { return ReadChipCalibration(link_, cells); });
    if (read.link != kDone) {
      ReportLinkFailure(read.link);
      return;
    }
    QString text;
    for (const std::uint8_t byte : read.Bytes()) {
      text += HexByteQString(byte) + QLatin1Char(' ');
    }
    calibrationEdit_->setText(text);
  });
}

bool TForm1::ShowConfigOutcome(const ConfigOutcome& outcome, const char* cancelledText) {
  switch (outcome.cause) {
    case ConfigOutcome::Cause::LinkFailed:
      ReportLinkFailure(outcome.link);
      return false;
    case ConfigOutcome::Cause::WriteFailed:
      ReportLinkFailure(outcome.link, cancelledText);
      return false;
    case ConfigOutcome::Cause::OtherChip:
    case ConfigOutcome::Cause::NotConfirmed:
      return false;  // the user said not to write: nothing more to say
    case ConfigOutcome::Cause::Done:
    case ConfigOutcome::Cause::Differs:
    case ConfigOutcome::Cause::Locked:
      break;
  }
  if (const std::string text = ConfigOutcomeText(outcome, InWindowLanguage); !text.empty()) {
    dialogs_.ShowMessage(QString::fromStdString(text), outcome.cause == ConfigOutcome::Cause::Done
                                                           ? MessageKind::Information
                                                           : MessageKind::Warning);
  }
  return outcome.cause == ConfigOutcome::Cause::Done;
}

std::int32_t TForm1::ChosenSckHz() const {
  const int sck = sckChoice_->currentIndex();
  return sck >= 0 && sck < int(kSckRates.size()) ? kSckRates[std::size_t(sck)].hz : kSckRates[0].hz;
}

void TForm1::ReadFuseClick() {
  RunOperation(link_, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    const ConfigOutcome outcome = OffWindowThread([&] { return ReadFuses(link_, *chip); });
    if (!ShowConfigOutcome(outcome)) {
      return;
    }
    const FuseBytes& fuses = outcome.fuses;
    ShowBitsOf(*this, ConfigByte::HF, fuses.high);
    ShowBitsOf(*this, ConfigByte::LF, fuses.low);
    ShowBitsOf(*this, ConfigByte::EF, fuses.extended);
    // The toggle rules rewrote the texts along the way; these are the ones that stay.
    Edit(ConfigByte::HF)->setText(HexByteQString(fuses.high));
    Edit(ConfigByte::LF)->setText(HexByteQString(fuses.low));
    Edit(ConfigByte::EF)->setText(HexByteQString(fuses.extended));
  });
}

void TForm1::ReadLockClick() {
  RunOperation(link_, FinalBreak::Yes, [this] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    const ConfigOutcome outcome = OffWindowThread([&] { return ReadLock(link_, *chip); });
    if (!ShowConfigOutcome(outcome)) {
      return;
    }
    ShowBitsOf(*this, ConfigByte::LB, outcome.lock);
    Edit(ConfigByte::LB)->setText(HexByteQString(outcome.lock));
  });
}

void TForm1::VerifyFuseClick() {
  // A text that is no byte cannot match: it is told as such, not as a chip that differs.
  const std::optional<FuseBytes> typed = TypedFuses();
  if (!typed) {
    return;
  }
  RunOperation(link_, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    ShowConfigOutcome(OffWindowThread([&] { return VerifyFuses(link_, *chip, Given(*typed)); }));
  });
}

void TForm1::VerifyLockClick() {
  const std::optional<std::uint8_t> lock = TypedByte(ConfigByte::LB);
  if (!lock) {
    return;
  }
  RunOperation(link_, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    ShowConfigOutcome(OffWindowThread([&] { return VerifyLock(link_, *chip, *lock); }));
  });
}

std::optional<std::uint8_t> TForm1::TypedByte(ConfigByte byte) {
  const std::optional<std::uint8_t> value = TypedByteOf(Edit(byte)->text());
  if (!value) {
    ReportBadByteText(byte);
  }
  return value;
}

std::optional<FuseBytes> TForm1::TypedFuses() {
  const std::optional<std::uint8_t> low = TypedByte(ConfigByte::LF);
  if (!low) {
    return std::nullopt;
  }
  const std::optional<std::uint8_t> high = TypedByte(ConfigByte::HF);
  if (!high) {
    return std::nullopt;
  }
  const std::optional<std::uint8_t> extended = TypedByte(ConfigByte::EF);
  if (!extended) {
    return std::nullopt;
  }
  return FuseBytes{.high = *high, .low = *low, .extended = *extended};
}

void TForm1::WriteFuseClick() {
  const std::optional<FuseBytes> typed = TypedFuses();
  if (!typed) {
    return;
  }
  RunOperation(link_, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    AskingUser user(this, dialogs_);
    const std::int32_t sckHz = ChosenSckHz();
    const ConfigOutcome outcome = OffWindowThread(
        [&] { return WriteFuses(link_, *chip, Given(*typed), sckHz, user, InWindowLanguage); });
    if (!ShowConfigOutcome(outcome, text::kFusesPartlyWritten) &&
        outcome.cause == ConfigOutcome::Cause::Differs) {
      // Each read is an operation of its own: the first closes the port this one opened.
      ReadFuseClick();
      ReadFuseClick();
    }
  });
}

void TForm1::WriteLockClick() {
  const std::optional<std::uint8_t> lock = TypedByte(ConfigByte::LB);
  if (!lock) {
    return;
  }
  RunOperation(link_, FinalBreak::Yes, [&] {
    const DeviceEntry* chip = CurrentChip();
    if (chip == nullptr) {
      return;
    }
    AskingUser user(this, dialogs_);
    const std::int32_t sckHz = ChosenSckHz();
    const ConfigOutcome outcome = OffWindowThread(
        [&] { return WriteLock(link_, *chip, *lock, sckHz, user, InWindowLanguage); });
    if (!ShowConfigOutcome(outcome, text::kLockMayBeWritten) &&
        outcome.cause == ConfigOutcome::Cause::Differs) {
      ReadLockClick();
      ReadLockClick();
    }
  });
}

void TForm1::OfferConfigOfFile(const ImageConfigBytes& config) {
  if (chip_ == nullptr) {
    return;
  }
  // Only the bytes this chip has are offered: a byte it lacks could not be written, and a
  // question naming it would promise what the write cannot keep.
  const auto onChip = [this](ConfigByte byte, std::optional<std::uint8_t> value) {
    return chip_->programming.Has(byte) ? value : std::nullopt;
  };
  const struct {
    ConfigByte byte;
    const char* name;  // as the editor's labels and programmer-cli name it
    std::optional<std::uint8_t> value;
  } fuses[] = {{ConfigByte::LF, "LF", onChip(ConfigByte::LF, config.low)},
               {ConfigByte::HF, "HF", onChip(ConfigByte::HF, config.high)},
               {ConfigByte::EF, "EF", onChip(ConfigByte::EF, config.extended)}};
  QStringList held;
  for (const auto& fuse : fuses) {
    if (fuse.value) {
      held.append(QLatin1String(fuse.name) + u'=' + HexByteQString(*fuse.value));
    }
  }
  if (!held.isEmpty() &&
      dialogs_.Confirm(
          tr("The file also holds fuse bytes: %1. Write them too?").arg(held.join(u' ')),
          tr("Write"))) {
    for (const auto& fuse : fuses) {
      if (fuse.value) {
        Edit(fuse.byte)->setText(HexByteQString(*fuse.value));
        CommitByte(fuse.byte);
      }
    }
    WriteFuseClick();
  }
  if (config.lock && dialogs_.Confirm(tr("The file also holds lock bits: LB=%1. Write them too?")
                                          .arg(HexByteQString(*config.lock)),
                                      tr("Write"))) {
    Edit(ConfigByte::LB)->setText(HexByteQString(*config.lock));
    CommitByte(ConfigByte::LB);
    WriteLockClick();
  }
}

}  // namespace quintarel
