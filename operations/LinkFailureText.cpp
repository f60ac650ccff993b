// SPDX-License-Identifier: MIT
#include "operations/LinkFailureText.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "operations/FileWriteText.h"
#include "operations/FillText.h"
#include "operations/LinkFailureTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

using Cause = OpenFailure::Cause;

// A port's errno in the window's words; null where the system's own are all there is.
const char* PortErrorWords(int error) {
  switch (error) {
    case ENOTTY:
      return text::kReasonNotTty;
    case EIO:
      return text::kReasonNoAnswer;
    case EINVAL:
      return text::kReasonNoSerialSettings;
    default:
      return OurReasonWords(error);
  }
}

std::string SystemErrorText(const OpenFailure& failure, OpenFailureWording wording,
                            const Translator& translate) {
  if (wording == OpenFailureWording::Advice) {
    // A file's errors in the words the window gives a file that could not be written.
    const char* words =
        failure.file.empty() ? PortErrorWords(failure.error) : SystemReasonText(failure.error);
    if (words != nullptr) {
      return translate(words);
    }
  }
  return std::strerror(failure.error);
}

// The source text of a cause whose text names nothing; "cannot be opened" when the opener
// gave no cause.
const char* PlainText(Cause cause) {
  switch (cause) {
    case Cause::NotSerialLine:
      return text::kNotSerialLine;
    case Cause::ControllingTerminal:
      return text::kControllingTerminal;
    case Cause::PseudoTerminalMaster:
      return text::kPseudoTerminalMaster;
    case Cause::BoardOptionsWithoutChip:
      return text::kBoardOptionsWithoutChip;
    case Cause::StateFileWithoutChip:
      return text::kStateFileWithoutChip;
    case Cause::BoardOptionMissing:
      return text::kBoardOptionMissing;
    case Cause::CrystalAndClock:
      return text::kCrystalAndClock;
    case Cause::NotRegularFile:
      return text::kReasonNotRegular;
    case Cause::StateTooLarge:
      return text::kStateTooLarge;
    case Cause::StateUnreadable:
      return text::kStateUnreadable;
    case Cause::StateNotLockable:
      return text::kStateNotLockable;
    case Cause::StateInUse:
      return text::kStateInUse;
    case Cause::NoDeviceLine:
      return text::kNoDeviceLine;
    case Cause::DeviceLineNotOneName:
      return text::kDeviceLineNotOneName;
    case Cause::ByteNotHex:
      return text::kByteNotHex;
    case Cause::AddressOutsideFlash:
      return text::kAddressOutsideFlash;
    case Cause::AddressOutsideEeprom:
      return text::kAddressOutsideEeprom;
    case Cause::NotStateLine:
      return text::kNotStateLine;
    case Cause::StateCut:
      return text::kStateCut;
    case Cause::StateAltered:
      return text::kStateAltered;
    default:
      return text::kCannotBeOpened;
  }
}

// The cause's own words, without the file and line it is of.
std::string CauseText(const OpenFailure& failure, OpenFailureWording wording,
                      const Translator& translate) {
  const bool advice = wording == OpenFailureWording::Advice;
  const std::string& detail = failure.detail;
  switch (failure.cause) {
    case Cause::NoDevice:
      return advice ? translate(text::kPortMissing) : text::kNoSuchDevice;
    case Cause::PermissionRefused:
      if (detail.empty()) {
        return advice ? translate(text::kPortRefused) : text::kPermissionRefused;
      }
      return FillText(
          advice ? translate(text::kPortRefusedJoinGroup) : text::kPermissionRefusedGroup, detail);
    case Cause::Held:
      if (detail.empty()) {
        return advice ? translate(text::kPortHeld) : text::kHeld;
      }
      return FillText(advice ? translate(text::kPortHeldBy) : text::kHeldBy, detail,
                      failure.detail2);
    case Cause::System:
      return SystemErrorText(failure, wording, translate);
    case Cause::SystemWords:
      return detail;
    case Cause::NoEmulatedDevice:
      return FillText(translate(text::kNoEmulatedDevice), detail);
    case Cause::OtherEmulatorName:
      return FillText(translate(text::kOtherEmulatorName), detail);
    case Cause::UnknownBoardOption:
      return FillText(translate(text::kUnknownBoardOption), detail);
    case Cause::BoardOptionTwice:
      return FillText(translate(text::kBoardOptionTwice), detail);
    case Cause::NotAFrequency:
      return FillText(translate(text::kNotAFrequency), detail);
    case Cause::StateOfOtherDevice:
      return FillText(translate(text::kStateOfOtherDevice), detail, failure.detail2);
    case Cause::StateLineMissing:
      return FillText(translate(text::kStateLineMissing), detail);
    default:
      return translate(PlainText(failure.cause));
  }
}

}  // namespace

std::string OpenFailureText(const OpenFailure& failure, OpenFailureWording wording,
                            const Translator& translate) {
  std::string said = CauseText(failure, wording, translate);
  if (failure.line != 0) {
    said = FillText(translate(text::kAtLine), std::to_string(failure.line), said);
  }
  return failure.file.empty() ? said : failure.file + ": " + said;
}

void ReportOpenFailure(const std::string& portName, const OpenFailure& failure) {
  std::cerr << "programmer port " << portName << ": "
            << OpenFailureText(failure, OpenFailureWording::Reason) << '\n';
}

const char* LinkCauseText(TransferFailure failure) {
  switch (failure) {
    case TransferFailure::Vanished:
      return text::kDisconnected;
    case TransferFailure::StrayInput:
      return text::kStrayInput;
    case TransferFailure::SettingsNotRestored:
      return text::kSettingsNotRestored;
    default:
      return nullptr;
  }
}

}  // namespace quintarel
