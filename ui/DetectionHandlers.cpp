// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>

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

void CommitAllBytes(TForm1& form) {
  for (ConfigByte byte : kConfigBytes) {
    form.CommitByte(byte);
  }
}

}  // namespace

void TForm1::BindDetection() {
  connect(ConnectContr, &QPushButton::clicked, this,
          [this] { RunUserOperation(&TForm1::ConnectContrClick); });
  connect(Manual, &QComboBox::activated, this, [this] { RunUserOperation(&TForm1::ManualChange); });
}

void TForm1::ConnectContrClick() {
  if (!Link.port.openedOnDemand) {
    ConnectProg(Link);
  }
  if (Link.port.handle == nullptr) {
    // The lines after the first say why, so that a user can mend it (plug in, join a group,
    // close the other program).
    dialogs_.ShowMessage(NotConnectedText(Link));
  } else {
    const int chosenSck = SCK->currentIndex();
    const Detection detection =
        OffWindowThread([&] { return DetectChip(Link, edition_, chosenSck); });
    if (detection.sckIndex > SCK->currentIndex()) {
      SCK->setCurrentIndex(detection.sckIndex);
      dialogs_.ShowMessage(tr(text::kSckFound).arg(SCK->itemText(detection.sckIndex)));
    }
    if (detection.answered) {
      ID->setText(FromView(HexBytesText(detection.signature, " ")));
      switch (detection.identity.outcome) {
        case ChipIdentity::Outcome::ForeignMaker:
          dialogs_.ShowMessage(tr(text::kNotRecognized));
          GroupBox1->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::NotInTable:
          ControllerRecognised = true;
          ControllerIdentified = false;
          dialogs_.ShowMessage(tr(text::kNotInTable));
          GroupBox1->setTitle(tr("Unknown controller"));
          break;
        case ChipIdentity::Outcome::Found:
          ControllerRecognised = true;
          ControllerIdentified = true;
          Profile.DeviceName = std::string(detection.identity.device->name);
          GroupBox1->setTitle(tr(text::kConnected).arg(FromView(detection.identity.device->name)));
          break;
      }
    } else if (const QString several = SeveralPortsText(Link); !several.isEmpty()) {
      // Of several devices, the one used may not be the programmer.
      dialogs_.ShowMessage(several);
    }
  }

  if (ControllerRecognised) {
    EnableOperationButtons();
    if (ControllerIdentified) {
      ApplyDeviceProfile(Profile, *this);
      SCKChange();
      VoltageChange();
      ReadCalClick();
      ReadFuseClick();
      ReadLockClick();
      // Editable only so that it can show the identified name; disabled, so no other choice
      // contradicts the chip.
      Manual->setEditable(true);
      Manual->setCurrentIndex(Manual->findText(QString::fromStdString(Profile.DeviceName)));
      Manual->setEnabled(false);
    } else {
      Manual->setEditable(false);
      Manual->setEnabled(true);
    }
  }

  SetBreak(Link.port);
  // A cancelled detection lets the port go under either policy, as every cancelled operation.
  if ((Link.port.openedOnDemand && Link.policy == PortPolicy::ClosePerOperation) ||
      Link.port.cancelRequested) {
    ClosePort(Link.port);
    Link.lineLost = Link.policy == PortPolicy::KeepOpen;
  }
}

void TForm1::ManualChange() {
  Profile.DeviceName = Manual->currentText().toStdString();
  EnableOperationButtons();
  for (ConfigByte byte : kConfigBytes) {
    for (int bit = 0; bit < 8; ++bit) {
      SetBoxChecked({byte, bit}, false);
    }
  }
  const bool keepOpen = Link.policy == PortPolicy::KeepOpen;
  if (keepOpen || !Link.port.openedOnDemand) {
    ConnectProg(Link);
  }
  ApplyDeviceProfile(Profile, *this);
  if (keepOpen) {
    // A port kept open gets the speed before the commits, and whether or not a port is held.
    SCKChange();
    CommitAllBytes(*this);
    return;
  }
  CommitAllBytes(*this);
  if (Link.port.handle != nullptr) {
    SCKChange();
    VoltageChange();
  }
  if (Link.port.openedOnDemand) {
    ClosePort(Link.port);
  }
}

void TForm1::EnableOperationButtons() {
  QPushButton* const buttons[] = {WriteFuse,    VerifyFuse,  DefaultFuse, WriteLock,  VerifyLock,
                                  DefaultLock,  ReadFuse,    ReadLock,    WriteFlash, ReadFlash,
                                  ReadFlashScr, VerifyFlash, ReadEEP,     ReadEEPScr, WriteEEP,
                                  VerifyEEP,    Erase,       ReadID,      ReadCal};
  for (QPushButton* button : buttons) {
    // An edition without the content window has no read-to-screen buttons.
    if (button != nullptr) {
      button->setEnabled(true);
    }
  }
}

}  // namespace quintarel
