// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>

#include "devices/DeviceProfile.h"
#include "link/ChipBytes.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "operations/ChipIdentity.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"
#include "ui/ByteEditorRules.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/PortChoiceText.h"
#include "ui/QtText.h"

namespace quintarel {

namespace {

namespace text = operation_text;

// How far the reading of the chip's signature got, and at which item of SCK the chip answered.
struct Detection {
  bool answered = false;
  ChipIdentity identity;
  std::array<std::uint8_t, 3> signature{};
  int sckIndex = -1;
};

// Programming mode at the rate the programmer has, which is the chosen one once it was sent;
// else at the chosen SCK rate and each slower one of the list in turn, so that a chip on a
// slow clock is still found; never at a faster one. The item that worked, or -1.
int EnterAtChosenOrSlowerSck(ProgrammerLink& link, int chosen) {
  if (ResetAndSync(link) == kInSync) {
    return chosen;
  }
  const TransferFailure failure = link.port.lastFailure;
  if (failure == TransferFailure::NoReply || failure == TransferFailure::Vanished) {
    return -1;  // nobody there to answer at any rate
  }
  const SckSearch search = EnterAtSckFrom(link, chosen);
  return search.outcome == SckSearch::Outcome::Answered ? search.index : -1;
}

// The table of an edition is the part of the device table that its manual choice lists, so a
// device the edition leaves out is not detected either.
Detection DetectChip(ProgrammerLink& link, const Edition& edition, int chosenSck) {
  Detection detection;
  detection.sckIndex = EnterAtChosenOrSlowerSck(link, chosenSck);
  if (detection.sckIndex < 0 || ReadSignatureBytes(link, detection.signature) != kDone) {
    return detection;
  }
  detection.answered = true;
  detection.identity = IdentifyChip(detection.signature, edition.devices);
  return detection;
}

}  // namespace

void TForm1::BindDetection() {
  BindOperation(autodetectButton_, &TForm1::ConnectContrClick);
  connect(deviceChoice_, &QComboBox::activated, this,
          [this] { RunUserOperation(&TForm1::ManualChange); });
}

void TForm1::ConnectContrClick() {
  if (!link_.port.openedOnDemand) {
    ConnectProg(link_);
  }
  if (link_.port.handle == nullptr) {
    // The lines after the first say why, so that a user can mend it (plug in, join a group,
    // close the other program).
    dialogs_.ShowMessage(NotConnectedText(link_));
    notConnectedSaid_ = true;
  } else {
    const int chosenSck = sckChoice_->currentIndex();
    const Detection detection =
        OffWindowThread([&] { return DetectChip(link_, edition_, chosenSck); });
    if (detection.sckIndex > sckChoice_->currentIndex()) {
      sckChoice_->setCurrentIndex(detection.sckIndex);
      dialogs_.ShowMessage(tr(text::kSckFound).arg(sckChoice_->itemText(detection.sckIndex)));
    }
    if (detection.answered) {
      signatureEdit_->setText(FromView(HexBytesText(detection.signature, " ")));
      switch (detection.identity.outcome) {
        case ChipIdentity::Outcome::ForeignMaker:
          dialogs_.ShowMessage(tr(text::kNotRecognized));
          controllerGroup_->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::NotInTable:
          controllerRecognised_ = true;
          controllerIdentified_ = false;
          dialogs_.ShowMessage(tr(text::kNotInTable));
          controllerGroup_->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::Found:
          controllerRecognised_ = true;
          controllerIdentified_ = true;
          chip_ = detection.identity.device;
          controllerGroup_->setTitle(
              tr(text::kConnected).arg(FromView(detection.identity.device->name)));
          break;
      }
    } else if (const QString several = SeveralPortsText(link_); !several.isEmpty()) {
      // Of several devices, the one used may not be the programmer.
      dialogs_.ShowMessage(several);
    } else {
      // Unless it was cancelled or the programmer vanished, which say that instead.
      ReportLinkFailure(kNoAnswer);
    }
  }

  if (controllerRecognised_) {
    EnableOperationButtons();
    if (controllerIdentified_) {
      ApplyDeviceProfile(*chip_, *this);
      SCKChange();
      VoltageChange();
      ReadCalClick();
      ReadFuseClick();
      ReadLockClick();
      // Editable only so that it can show the identified name; disabled, so no other choice
      // contradicts the chip.
      deviceChoice_->setEditable(true);
      deviceChoice_->setCurrentIndex(deviceChoice_->findText(FromView(chip_->name)));
      deviceChoice_->setEnabled(false);
    } else {
      deviceChoice_->setEditable(false);
      deviceChoice_->setEnabled(true);
    }
  }

  SetBreak(link_.port);
  // A cancelled detection lets the port go under either policy, as every cancelled operation.
  if ((link_.port.openedOnDemand && link_.policy == PortPolicy::ClosePerOperation) ||
      link_.port.cancelRequested) {
    ClosePort(link_.port);
    link_.lineLost = link_.policy == PortPolicy::KeepOpen;
  }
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
  if (keepOpen || !link_.port.openedOnDemand) {
    ConnectProg(link_);
  }
  if (chip_ != nullptr) {
    ApplyDeviceProfile(*chip_, *this);
  }
  if (keepOpen) {
    // A port kept open gets the speed before the commits, and whether or not a port is held.
    SCKChange();
    CommitAllBytes();
    return;
  }
  CommitAllBytes();
  if (link_.port.handle != nullptr) {
    SCKChange();
    VoltageChange();
  }
  if (link_.port.openedOnDemand) {
    ClosePort(link_.port);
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
