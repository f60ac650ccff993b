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
#include "ui/ByteEditorRules.h"
#include "ui/Mainform.h"
#include "ui/PortFailureText.h"

namespace quintarel {

namespace {

constexpr std::uint8_t kAtmelMaker = 0x1E;
constexpr ConfigByte kBytes[] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF, ConfigByte::LB};

// How far the reading of the chip's signature got, and at which item of SCK the chip answered.
struct Detection {
  enum class Outcome { NoAnswer, ForeignMaker, NotInTable, Found };
  Outcome outcome = Outcome::NoAnswer;
  std::array<std::uint8_t, 3> signature{};
  const DeviceEntry* device = nullptr;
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
  const int index = EnterAtSckFrom(link, chosen);
  return index >= 0 ? index : -1;
}

// The table of an edition is the part of the device table that its manual choice lists, so a
// device the edition leaves out is not detected either.
const DeviceEntry* FindEditionDevice(const Edition& edition,
                                     const std::array<std::uint8_t, 3>& signature) {
  const DeviceEntry* device = FindDeviceBySignature(signature[0], signature[1], signature[2]);
  if (device == nullptr || std::find(edition.devices.begin(), edition.devices.end(),
                                     device->name) == edition.devices.end()) {
    return nullptr;
  }
  return device;
}

Detection DetectChip(ProgrammerLink& link, const Edition& edition, int chosenSck) {
  Detection detection;
  detection.sckIndex = EnterAtChosenOrSlowerSck(link, chosenSck);
  if (detection.sckIndex < 0 || ReadSignatureBytes(link, detection.signature) != kDone) {
    return detection;
  }
  if (detection.signature[0] != kAtmelMaker) {
    detection.outcome = Detection::Outcome::ForeignMaker;
    return detection;
  }
  detection.device = FindEditionDevice(edition, detection.signature);
  detection.outcome =
      detection.device != nullptr ? Detection::Outcome::Found : Detection::Outcome::NotInTable;
  return detection;
}

QString SignatureText(const std::array<std::uint8_t, 3>& signature) {
  QStringList bytes;
  for (std::uint8_t byte : signature) {
    bytes.append(QString::fromStdString(FormatHexByte(byte)));
  }
  return bytes.join(QLatin1Char(' '));
}

void CommitAllBytes(TForm1& form) {
  for (ConfigByte byte : kBytes) {
    form.CommitByte(byte);
  }
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

void TForm1::BindDetection() {
  connect(ConnectContr, &QPushButton::clicked, this, &TForm1::ConnectContrClick);
  connect(Manual, &QComboBox::activated, this, &TForm1::ManualChange);
}

void TForm1::ConnectContrClick() {
  if (!Link.port.openedOnDemand) {
    ConnectProg(Link);
  }
  if (Link.port.handle == nullptr) {
    // The second line says why, so that a user can mend it (plug in, join a group, close the
    // other program).
    const QString reason = PortFailureText(Link.lastOpenFailure);
    dialogs_.ShowMessage(reason.isEmpty() ? tr("Controlles is not connected")
                                          : tr("Controlles is not connected") + '\n' + reason);
  } else {
    const Detection detection = DetectChip(Link, edition_, SCK->currentIndex());
    if (detection.sckIndex > SCK->currentIndex()) {
      SCK->setCurrentIndex(detection.sckIndex);
      dialogs_.ShowMessage(tr("The chip answered at %1; SCK frequency set to %1")
                               .arg(SCK->itemText(detection.sckIndex)));
    }
    if (detection.outcome != Detection::Outcome::NoAnswer) {
      ID->setText(SignatureText(detection.signature));
    }
    switch (detection.outcome) {
      case Detection::Outcome::NoAnswer:
        break;
      case Detection::Outcome::ForeignMaker:
        dialogs_.ShowMessage(tr("Device is not recognized"));
        GroupBox1->setTitle(tr("Unknown controller"));
        break;
      case Detection::Outcome::NotInTable:
        ControllerRecognised = true;
        ControllerIdentified = false;
        dialogs_.ShowMessage(tr("Device is not recognized, select from the list please"));
        GroupBox1->setTitle(tr("Unknown controller"));
        break;
      case Detection::Outcome::Found:
        ControllerRecognised = true;
        ControllerIdentified = true;
        Profile.DeviceName = std::string(detection.device->name);
        GroupBox1->setTitle(tr("%1 controller is connected").arg(FromView(detection.device->name)));
        break;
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
  if (Link.port.openedOnDemand && Link.policy == PortPolicy::ClosePerOperation) {
    ClosePort(Link.port);
  }
}

void TForm1::ManualChange() {
  Profile.DeviceName = Manual->currentText().toStdString();
  EnableOperationButtons();
  for (ConfigByte byte : kBytes) {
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
