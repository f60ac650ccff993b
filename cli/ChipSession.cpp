// SPDX-License-Identifier: MIT
#include "cli/ChipSession.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "cli/AnsweredByForce.h"
#include "cli/CliMessages.h"
#include "cli/ConfigText.h"
#include "cli/ConfigWriteText.h"
#include "cli/DeviceListing.h"
#include "cli/PortsCommand.h"
#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "operations/ChipIdentity.h"
#include "operations/Detection.h"
#include "operations/FillText.h"
#include "operations/HexText.h"
#include "operations/LinkFailureText.h"
#include "operations/OperationTexts.h"
#include "operations/WriteDecision.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// "8205 frames, 2.4 s".
std::string FramesAndTime(std::uint64_t frames, std::chrono::nanoseconds took) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f s", std::chrono::duration<double>(took).count());
  return std::to_string(frames) + (frames == 1 ? " frame, " : " frames, ") + seconds;
}

}  // namespace

void RunCommands(const ParsedCommandLine& commandLine, ProgrammerLink& link, PortFinder& finder,
                 CliOutput& output) {
  ChipSession session(link, finder, commandLine.options, output);
  for (const Command& command : commandLine.commands) {
    output.BeginCommand(command);
    const std::uint64_t framesBefore = link.port.FramesSent();
    const std::chrono::nanoseconds started = link.clock.Now();
    bool done = false;
    if (link.port.CancelRequested()) {
      output.Fail({FailureKind::Cancelled, std::string(cli_text::kCancelled)});
    } else {
      done = session.Run(command);
    }
    if (commandLine.options.verbose) {
      output.Note(FramesAndTime(link.port.FramesSent() - framesBefore, link.clock.Now() - started));
    }
    output.EndCommand();
    if (!done) {
      return;
    }
  }
}

bool ChipSession::Fail(const Failure& failure) {
  output_.Fail(failure);
  return false;
}

Failure ChipSession::LinkFailure(LinkResult result, std::string_view otherwise,
                                 std::string_view leftWhenCancelled) const {
  if (link_.port.CancelRequested()) {
    std::string message(cli_text::kCancelled);
    if (!leftWhenCancelled.empty()) {
      message += ": " + std::string(leftWhenCancelled);
    }
    return {FailureKind::Cancelled, message};
  }
  if (const char* cause = LinkCauseText(link_.port.LastFailure()); cause != nullptr) {
    return {LinkCauseKind(link_.port.LastFailure()), cause};
  }
  switch (result) {
    case kNoAnswer:
      return {FailureKind::NoAnswer, text::kNoAnswer};
    case kDifferenceFound:
      return {FailureKind::Differences, std::string(otherwise)};
    default:
      return {FailureKind::Operation, std::string(otherwise)};
  }
}

bool ChipSession::Operate(const std::function<bool()>& body, FinalBreak finalBreak) {
  bool succeeded = false;
  if (!RunOperation(link_, finalBreak, [&] { succeeded = body(); })) {
    if (link_.port.CancelRequested()) {
      return Fail(LinkFailure(kTransferFailed, {}));
    }
    output_.Fail({FailureKind::NoProgrammer, text::kNotConnected});
    const OpenFailure failure = link_.lastOpenFailure.value_or(OpenFailure{});
    output_.Detail("programmer port " + link_.portName + ": " +
                   OpenFailureText(failure, OpenFailureWording::Reason));
    if (failure.cause == OpenFailure::Cause::NoEmulatedDevice) {
      output_.Detail(std::string(cli_text::kDeviceNamesListed));
    }
    return false;
  }
  return succeeded;
}

bool ChipSession::IdentifyBySignature(const std::array<std::uint8_t, 3>& signature) {
  signature_ = signature;
  const ChipIdentity identity = IdentifyChip(signature);
  if (options_.device.empty()) {
    if (identity.device == nullptr) {
      Fail({FailureKind::Operation, identity.outcome == ChipIdentity::Outcome::NotInTable
                                        ? text::kNotInTable
                                        : text::kNotRecognized});
      output_.Detail(FillText(text::kSignatureLine, HexBytesText(signature, " ")));
      return false;
    }
    device_ = identity.device;
    return true;
  }
  // The name alone would program another chip with this one's sizes, pages and fuse bits.
  const DeviceEntry* named = FindDeviceByName(options_.device);
  if (identity.device != named) {
    if (!options_.force) {
      return Fail({FailureKind::Operation,
                   cli_text::SignatureMismatchText(
                       HexBytesText(signature, " "),
                       identity.device != nullptr ? identity.device->name : std::string_view{},
                       named->name)});
    }
    // Once, here: the commands after it read and write the chip as the device named.
    const WriteCheck other{
        .outcome = WriteCheck::Outcome::OtherChip,
        .link = kDone,
        .signature = signature,
        .attached = FindDeviceBySignature(signature[0], signature[1], signature[2]),
        .lock = 0xFF};
    output_.Note(OtherChipText(other, *named, false, Untranslated));
  }
  device_ = named;
  return true;
}

bool ChipSession::Cleared(const WriteCheck& check, const WriteDecision& decision) {
  switch (decision.verdict) {
    case WriteDecision::Verdict::Proceed:
      return true;
    case WriteDecision::Verdict::LinkFailed:
      return Fail(LinkFailure(decision.link, cli_text::kTransferFailed));
    case WriteDecision::Verdict::Declined:
      return Fail({FailureKind::Operation, OtherChipText(check, *device_, false, Untranslated) +
                                               "; give --force to write it all the same"});
    case WriteDecision::Verdict::Refused:
      return Fail({FailureKind::Operation, decision.refusal});
  }
  return false;
}

bool ChipSession::PrepareChip() {
  if (device_ != nullptr) {
    return true;
  }
  // --sck auto looks from the fastest rate down; a rate given is the one the chip must follow.
  const DetectionPlan plan{
      .sckIndex = options_.sckAuto ? 0 : SckIndexOfValue(sckValue_).value_or(0),
      .trySlower = options_.sckAuto,
      .voltage = options_.voltageValue,
      .offered = {}};
  Detection detection;
  if (!Operate([&] {
        detection = DetectChip(link_, plan);
        return true;
      })) {
    return false;
  }
  switch (detection.outcome) {
    case Detection::Outcome::Answered:
      break;
    case Detection::Outcome::SckNotTaken:
      return Fail(LinkFailure(kTransferFailed, text::kSckFailed));
    case Detection::Outcome::VoltageNotTaken:
      return Fail(LinkFailure(kTransferFailed, text::kVoltageFailed));
    case Detection::Outcome::NoAnswer:
      return Fail(LinkFailure(kNoAnswer, text::kNoAnswer));
    case Detection::Outcome::TransferFailed:
      return Fail(LinkFailure(kTransferFailed, cli_text::kTransferFailed));
  }
  const SckRate& rate = kSckRates[std::size_t(detection.sckIndex)];
  sckValue_ = rate.value;
  if (options_.sckAuto) {
    output_.Json().Key("sck_hz").Number(rate.hz);
    output_.Success(FillText(text::kSckFound, FrequencyText(rate.hz)));
  }
  return IdentifyBySignature(detection.signature);
}

bool ChipSession::Run(const Command& command) {
  if (command.kind == CommandKind::Devices) {
    output_.Value(DeviceListText());
    WriteDeviceList(output_.Json().Key("devices"));
    return true;
  }
  if (command.kind == CommandKind::Ports) {
    return ListPorts(finder_, output_);
  }
  if (!PrepareChip()) {
    return false;
  }
  if (!command.file.empty() &&
      (command.kind == CommandKind::WriteFuses || command.kind == CommandKind::VerifyFuses ||
       command.kind == CommandKind::WriteLock || command.kind == CommandKind::VerifyLock)) {
    const std::optional<Command> fromFile = WithBytesOfFile(command);
    return fromFile && Run(*fromFile);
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
  std::array<std::uint8_t, 4> calibration{};
  std::array<std::uint8_t, 3> fuseRead{};
  std::uint8_t lock = 0xFF;
  const bool read = Operate([&] {
    LinkResult result = EnterProgramming(link_);
    if (result == kDone) {
      result = ReadCalibration(link_, device_->calCount, calibration);
    }
    if (result == kDone) {
      result = ReadFuseBytes(link_, *device_, fuseRead);
    }
    if (result == kDone) {
      result = ReadLockByte(link_, *device_, lock);
    }
    return result == kDone || Fail(LinkFailure(result, cli_text::kTransferFailed));
  });
  if (!read) {
    return false;
  }
  const std::array<std::uint8_t, 3>& signature = *signature_;
  const std::span<const std::uint8_t> calBytes(calibration.data(), device_->calCount);
  const FuseBytes fuses = FusesFromReadOrder(fuseRead);
  JsonWriter& json = output_.Json();
  json.Key("device").String(device_->name);
  json.Key("parts").Strings(device_->Variants());
  json.Key("signature").Bytes(signature);
  json.Key("calibration").Bytes(calBytes);
  WriteFuseMembers(json, *device_, fuses);
  json.Key("lb").Number(lock);
  output_.Value(FillText(text::kConnected, DeviceDisplayName(*device_)));
  output_.Value("Signature: " + HexBytesText(signature, " "));
  output_.Value("Calibration: " + HexBytesText(calBytes, " "));
  output_.Value("Fuses: " + FusesText(*device_, fuses));
  output_.Value("Lock: " + LockText(lock));
  return true;
}

}  // namespace quintarel
