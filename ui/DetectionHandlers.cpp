// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>

#include "devices/DeviceProfile.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "operations/ChipIdentity.h"
#include "operations/Detection.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"
#include "ui/ByteEditorRules.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/PortChoiceText.h"
#include "ui/QtText.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

namespace {

namespace text = operation_text;

}  // namespace

void TForm1::BindDetection() {
  BindOperation(autodetectButton_, &TForm1::ConnectContrClick);
  connect(deviceChoice_, &QComboBox::activated, this,
          [this] { RunUserOperation(&TForm1::ManualChange); });
}

void TForm1::ConnectContrClick() {
  if (!link_.port.OpenedOnDemand()) {
    ConnectProg(link_);
  }
  if (!link_.port.IsOpen()) {
    // The lines after the first say why, so that a user can mend it (plug in, join a group,
    // close the other program).
    dialogs_.ShowMessage(NotConnectedText(link_), MessageKind::Warning);
    notConnectedSaid_ = true;
  } else {
    const int chosenSck = sckChoice_->currentIndex();
    // The table of an edition is the part of the device table that its manual choice lists,
    // so a device the edition leaves out is not detected either.
    DetectionPlan plan{
        .sckIndex = chosenSck, .trySlower = true, .voltage = {}, .offered = edition_.devices};
    if (edition_.hasSupplyVoltage && voltageChoice_->currentIndex() >= 0) {
      plan.voltage = std::uint8_t(voltageChoice_->currentIndex());
    }
    const Detection detection = OffWindowThread([&] { return DetectChip(link_, plan); });
    if (detection.Answered() && detection.sckIndex > chosenSck) {
      sckChoice_->setCurrentIndex(detection.sckIndex);
      dialogs_.ShowMessage(tr(text::kSckFound).arg(sckChoice_->itemText(detection.sckIndex)));
    }
    if (detection.Answered()) {
      const QString signature = FromView(HexBytesText(detection.signature, " "));
      signatureEdit_->setText(signature);
      switch (detection.identity.outcome) {
        case ChipIdentity::Outcome::ForeignMaker:
          dialogs_.ShowMessage(tr(text::kNotRecognized), MessageKind::Warning);
          controllerGroup_->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::NotInTable:
          controllerRecognised_ = true;
          controllerIdentified_ = false;
          // The signature, so that an unknown chip is never taken for another one.
          dialogs_.ShowMessage(
              tr(text::kNotInTable) + QLatin1Char('\n') + tr(text::kSignatureLine).arg(signature),
              MessageKind::Warning);
          controllerGroup_->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::Found:
          controllerRecognised_ = true;
          controllerIdentified_ = true;
          chip_ = detection.identity.device;
          controllerGroup_->setTitle(
              tr(text::kConnected).arg(FromView(DeviceDisplayName(*detection.identity.device))));
          break;
      }
    } else if (detection.outcome == Detection::Outcome::SckNotTaken ||
               detection.outcome == Detection::Outcome::VoltageNotTaken) {
      if (!ReportLinkFailure(kTransferFailed)) {
        dialogs_.ShowMessage(
            tr(detection.outcome == Detection::Outcome::SckNotTaken ? text::kSckFailed
                                                                    : text::kVoltageFailed),
            MessageKind::Warning);
      }
    } else if (const QString several = SeveralPortsText(link_); !several.isEmpty()) {
      // Of several devices, the one used may not be the programmer.
      dialogs_.ShowMessage(several, MessageKind::Warning);
    } else {
      // Unless it was cancelled or the programmer vanished, which say that instead.
      ReportLinkFailure(kNoAnswer);
    }
  }

  if (controllerRecognised_) {
    EnableOperationButtons();
    if (controllerIdentified_) {
      // The detection sent the speed and voltage; the reads run at the rate it found.
      ApplyDeviceProfile(*chip_, *this);
      ReadCalClick();
      ReadFuseClick();
      ReadLockClick();
      // Editable so that it can show the identified name (a searchable list already is);
      // disabled, so no other choice contradicts the chip.
      deviceChoice_->setEditable(true);
      deviceChoice_->setCurrentIndex(deviceChoice_->findText(FromView(chip_->name)));
      deviceChoice_->setEnabled(false);
    } else {
      deviceChoice_->setEditable(edition_.devicesSearchable);
      deviceChoice_->setEnabled(true);
    }
  }

  EndOperationOutsideBracket(link_);
}

void TForm1::ManualChange() {
  // The device is applied with a programmer or without one, and the choice needs none.
  notConnectedSaid_ = true;
  chip_ = FindDeviceByName(deviceChoice_->currentText().toStdString());
  EnableOperationButtons();
  for (ConfigByte byte : kConfigBytes) {
    for (int bit = 0; bit < 8; ++bit) {
      SetBoxChecked({byte, bit}, false);
    }
  }
  const bool keepOpen = link_.policy == PortPolicy::KeepOpen;
  if (keepOpen || !link_.port.OpenedOnDemand()) {
    ConnectProg(link_);
  }
  if (chip_ != nullptr) {
    ApplyDeviceProfile(*chip_, *this);
  }
  if (keepOpen) {
    // A port kept open gets the speed before the commits, and whether or not a port is held.
    SCKChange();
    CommitAllBytes();
    if (link_.port.IsOpen()) {
      TellOtherAttachedChip();
    }
    return;
  }
  CommitAllBytes();
  if (link_.port.IsOpen()) {
    SCKChange();
    VoltageChange();
    TellOtherAttachedChip();
  }
  if (link_.port.OpenedOnDemand()) {
    link_.port.Close();
  }
}

void TForm1::TellOtherAttachedChip() {
  if (chip_ == nullptr) {
    return;
  }
  WriteCheck check;
  RunOperation(link_, FinalBreak::Yes,
               [&] { check = OffWindowThread([&] { return CheckAttachedChip(link_, *chip_); }); });
  // A chip that does not answer is no fault of a choice that needs none.
  if (check.outcome == WriteCheck::Outcome::OtherChip) {
    dialogs_.ShowMessage(FromView(OtherChipText(check, *chip_, false, InWindowLanguage)),
                         MessageKind::Warning);
  }
}

void TForm1::EnableOperationButtons() {
  for (QPushButton* button :
       {writeFusesButton_, verifyFusesButton_, defaultFusesButton_, writeLockButton_,
        verifyLockButton_, defaultLockButton_, readFusesButton_, readLockButton_, writeFlashButton_,
        readFlashButton_, verifyFlashButton_, readEepromButton_, writeEepromButton_,
        verifyEepromButton_, eraseButton_, readSignatureButton_, readCalibrationButton_}) {
    button->setEnabled(true);
  }
  if (edition_.hasContentWindow) {
    readFlashToScreenButton_->setEnabled(true);
    readEepromToScreenButton_->setEnabled(true);
  }
}

}  // namespace quintarel
