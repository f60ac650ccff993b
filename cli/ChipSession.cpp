// SPDX-License-Identifier: MIT
#include "cli/ChipSession.h"

#include <string>

#include "cli/CliMessages.h"
#include "cli/ConfigText.h"
#include "cli/ConfigWriteText.h"
#include "cli/DeviceListing.h"
#include "cli/JsonWriter.h"
#include "cli/PortsCommand.h"
#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "operations/ChipIdentity.h"
#include "operations/FillText.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

int RunCommands(const ParsedCommandLine& commandLine, ProgrammerLink& link, PortFinder& finder,
                CliOutput& output) {
  ChipSession session(link, finder, commandLine.options, output);
  for (const Command& command : commandLine.commands) {
    if (!session.Run(command)) {
      return 1;
    }
  }
  return 0;
}

std::string_view ChipSession::FailureText(LinkResult result, std::string_view otherwise) const {
  if (link_.port.lastFailure == TransferFailure::Vanished) {
    return text::kDisconnected;
  }
  return result == kNoAnswer ? text::kNoAnswer : otherwise;
}

bool ChipSession::Operate(const std::function<bool()>& body) {
  bool succeeded = false;
  if (!RunOperation(link_, FinalBreak::Yes, [&] { succeeded = body(); })) {
    output_.Failure(text::kNotConnected);
    return false;
  }
  return succeeded;
}

bool ChipSession::SendSetting(LinkResult (*send)(ProgrammerLink&, std::uint8_t), std::uint8_t value,
                              std::string_view failure) {
  bool sent = false;
  if (!RunOperation(link_, FinalBreak::No, [&] { sent = send(link_, value) == kDone; })) {
    output_.Failure(text::kNotConnected);
    return false;
  }
  if (!sent) {
    output_.Failure(FailureText(kTransferFailed, failure));
  }
  return sent;
}

bool ChipSession::IdentifyBySignature() {
  std::array<std::uint8_t, 3> signature{};
  const bool read = Operate([&] {
    if (ResetAndSync(link_) != kInSync) {
      output_.Failure(FailureText(kNoAnswer, text::kNoAnswer));
      return false;
    }
    if (const LinkResult result = ReadSignatureBytes(link_, signature); result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    return true;
  });
  if (!read) {
    return false;
  }
  const ChipIdentity identity = IdentifyChip(signature);
  device_ = identity.device;
  if (device_ == nullptr) {
    output_.Failure(identity.outcome == ChipIdentity::Outcome::NotInTable ? text::kNotInTable
                                                                          : text::kNotRecognized);
    output_.Failure("Signature: " + HexBytesText(signature, " "));
    return false;
  }
  signature_ = signature;
  return true;
}

bool ChipSession::ChipAnswers() {
  return Operate([&] {
    if (ResetAndSync(link_) != kInSync) {
      output_.Failure(FailureText(kNoAnswer, text::kNoAnswer));
      return false;
    }
    return true;
  });
}

bool ChipSession::FindSckRate() {
  return Operate([&] {
    const SckSearch search = EnterAtSckFrom(link_, 0);
    if (search.outcome == SckSearch::Outcome::CommandFailed) {
      output_.Failure(FailureText(kTransferFailed, text::kSckFailed));
      return false;
    }
    if (search.outcome == SckSearch::Outcome::NoneAnswered) {
      output_.Failure(FailureText(kNoAnswer, text::kNoAnswer));
      return false;
    }
    const SckRate& rate = kSckRates[std::size_t(search.index)];
    sckValue_ = rate.value;
    output_.Success(FillText(text::kSckFound, FrequencyText(rate.hz)));
    return true;
  });
}

bool ChipSession::PrepareChip() {
  if (device_ != nullptr) {
    return true;
  }
  if (options_.sckAuto && !FindSckRate()) {
    return false;
  }
  if (options_.device.empty()) {
    if (!IdentifyBySignature()) {
      return false;
    }
  } else {
    // A named device skips identification, but a chip that does not answer would read as all
    // 0xFF bytes and pass for a blank one.
    if (!ChipAnswers()) {
      return false;
    }
    device_ = FindDeviceByName(options_.device);
  }
  // As in the window, a failed SCK command does not keep the voltage command back.
  const bool sckSent = SendSetting(SendSckCommand, sckValue_, text::kSckFailed);
  const bool voltageSent =
      SendSetting(SendVoltageCommand, options_.voltageValue, text::kVoltageFailed);
  return sckSent && voltageSent;
}

bool ChipSession::Run(const Command& command) {
  if (command.kind == CommandKind::Devices) {
    output_.Value(options_.json ? DeviceListJson() : DeviceListText());
    return true;
  }
  if (command.kind == CommandKind::Ports) {
    return ListPorts(finder_, options_.json, output_);
  }
  if (!PrepareChip()) {
    return false;
  }
  switch (command.kind) {
    case CommandKind::Devices:
    case CommandKind::Ports:
      break;
    case CommandKind::Detect:
      return Detect();
    case CommandKind::ReadId:
      return ReadId();
    case CommandKind::ReadCal:
      return ReadCal();
    case CommandKind::ReadFuses:
      return ReadFuses();
    case CommandKind::WriteFuses:
      return WriteFuses(command);
    case CommandKind::VerifyFuses:
      return VerifyFuses(command);
    case CommandKind::ReadLock:
      return ReadLock();
    case CommandKind::WriteLock:
      return WriteLock(command);
    case CommandKind::VerifyLock:
      return VerifyLock(command);
    case CommandKind::Erase:
      return Erase();
    case CommandKind::ReadFlash:
      return ReadMemory(Memory::Flash, command.file);
    case CommandKind::WriteFlash:
      return WriteMemory(Memory::Flash, command.file);
    case CommandKind::VerifyFlash:
      return VerifyMemory(Memory::Flash, command.file);
    case CommandKind::ReadEeprom:
      return ReadMemory(Memory::Eeprom, command.file);
    case CommandKind::WriteEeprom:
      return WriteMemory(Memory::Eeprom, command.file);
    case CommandKind::VerifyEeprom:
      return VerifyMemory(Memory::Eeprom, command.file);
  }
  return true;
}

bool ChipSession::Detect() {
  std::array<std::uint8_t, 3> signature{};
  std::array<std::uint8_t, 4> calibration{};
  std::array<std::uint8_t, 3> fuseRead{};
  std::uint8_t lock = 0xFF;
  const bool read = Operate([&] {
    LinkResult result = EnterProgramming(link_);
    if (result == kDone && !signature_) {
      result = ReadSignatureBytes(link_, signature);
    }
    if (result == kDone) {
      result = ReadCalibration(link_, device_->calCount, calibration);
    }
    if (result == kDone) {
      result = ReadFuseBytes(link_, *device_, fuseRead);
    }
    if (result == kDone) {
      result = ReadLockByte(link_, *device_, lock);
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
    }
    return result == kDone;
  });
  if (!read) {
    return false;
  }
  if (signature_) {
    signature = *signature_;
  }
  const std::span<const std::uint8_t> calBytes(calibration.data(), device_->calCount);
  const FuseBytes fuses = FusesFromReadOrder(fuseRead);
  if (options_.json) {
    JsonWriter json;
    json.BeginObject();
    json.Key("device").String(device_->name);
    json.Key("signature").String(HexBytesText(signature, ""));
    json.Key("calibration").BeginArray();
    for (const std::uint8_t byte : calBytes) {
      json.String(HexByteText(byte));
    }
    json.EndArray();
    json.Key("lf").String(HexByteText(fuses.low));
    json.Key("hf").String(HexByteText(fuses.high));
    json.Key("ef").String(HexByteText(fuses.extended));
    json.Key("lb").String(HexByteText(lock));
    json.EndObject();
    output_.Value(json.Text());
    return true;
  }
  output_.Value(FillText(text::kConnected, device_->name));
  output_.Value("Signature: " + HexBytesText(signature, " "));
  output_.Value("Calibration: " + HexBytesText(calBytes, " "));
  output_.Value("Fuses: " + FusesText(fuses));
  output_.Value("Lock: " + LockText(lock));
  return true;
}

}  // namespace quintarel
