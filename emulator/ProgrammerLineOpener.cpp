// SPDX-License-Identifier: MIT
#include "emulator/ProgrammerLineOpener.h"

#include <filesystem>
#include <iostream>

#include "devices/DeviceTable.h"
#include "emulator/ChipStateFile.h"
#include "emulator/ChipStateLock.h"
#include "emulator/EmulatedBoard.h"
#include "link/ForwardingLine.h"

namespace quintarel {

// Where the chip is saved, the run's hold on it, and the failure last reported, so that a run
// whose every close fails alike says so once, not at every operation.
struct ChipStateTarget {
  std::string path;
  ChipStateLock lock;
  std::string reportedFailure;
  bool quiet = false;  // nothing is reported
};

namespace {

// A line of the emulated programmer that saves the chip to its state file when it closes. It
// shares the programmer, so that a line closed after the opener is gone still saves.
class StateSavingLine final : public ForwardingLine {
 public:
  StateSavingLine(std::unique_ptr<SerialLine> line, std::shared_ptr<EmulatedProgrammer> programmer,
                  std::shared_ptr<ChipStateTarget> target)
      : ForwardingLine(std::move(line)),
        programmer_(std::move(programmer)),
        target_(std::move(target)) {}
  ~StateSavingLine() override {
    CloseWrapped();
    std::string reason;
    if (SaveChipState(*programmer_->Chip(), target_->path, reason)) {
      target_->reportedFailure.clear();
    } else if (!target_->quiet && reason != target_->reportedFailure) {
      std::cerr << "emulated chip state not saved: " << reason << '\n';
      target_->reportedFailure = reason;
    }
  }

 private:
  std::shared_ptr<EmulatedProgrammer> programmer_;
  std::shared_ptr<ChipStateTarget> target_;
};

}  // namespace

std::optional<EmulatorPortName> ParseEmulatorPortName(std::string_view name) {
  constexpr std::string_view kPrefix = "sim:";
  if (!name.starts_with(kPrefix)) {
    return std::nullopt;
  }
  name.remove_prefix(kPrefix.size());
  EmulatorPortName parsed;
  const std::size_t colon = name.find(':');
  if (colon != std::string_view::npos) {
    parsed.stateFile = name.substr(colon + 1);
    name = name.substr(0, colon);
  }
  const std::size_t comma = name.find(',');
  if (comma != std::string_view::npos) {
    parsed.boardOptions = name.substr(comma + 1);
    name = name.substr(0, comma);
  }
  parsed.device = name;
  return parsed;
}

ProgrammerLineOpener::ProgrammerLineOpener(Clock& clock)
    : clock_(clock), devicePaths_(systemPorts_) {}

ProgrammerLineOpener::ProgrammerLineOpener(Clock& clock, LineOpener& devicePaths)
    : clock_(clock), devicePaths_(devicePaths) {}

std::unique_ptr<SerialLine> ProgrammerLineOpener::Open(const std::string& name,
                                                       OpenFailure& failure) {
  using Cause = OpenFailure::Cause;
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(name);
  if (!emulator) {
    return devicePaths_.Open(name, failure);
  }
  if (programmer_ == nullptr) {
    const DeviceEntry* device = nullptr;
    if (emulator->device != "none") {
      device = FindDeviceByName(emulator->device);
      if (device == nullptr) {
        failure = OpenFailure(Cause::NoEmulatedDevice, emulator->device);
        return nullptr;
      }
    } else if (!emulator->boardOptions.empty()) {
      failure = OpenFailure(Cause::BoardOptionsWithoutChip);
      return nullptr;
    }
    const std::optional<EmulatedBoard> board = ParseBoardOptions(emulator->boardOptions, failure);
    if (!board) {
      return nullptr;
    }
    auto programmer = std::make_shared<EmulatedProgrammer>(clock_, device, *board);
    programmer->SetLogging(false);
    std::shared_ptr<ChipStateTarget> stateTarget;
    if (!emulator->stateFile.empty()) {
      if (device == nullptr) {
        failure = OpenFailure(Cause::StateFileWithoutChip);
        return nullptr;
      }
      // Held from before the state is read until the run ends, so that no other run's save
      // can come between this run's load and its saves.
      stateTarget = std::make_shared<ChipStateTarget>();
      stateTarget->path = emulator->stateFile;
      stateTarget->quiet = quietSaveFailures_;
      if (!stateTarget->lock.Take(stateTarget->path, failure)) {
        return nullptr;
      }
      std::error_code error;
      if (std::filesystem::exists(emulator->stateFile, error) &&
          !LoadChipState(emulator->stateFile, *programmer->Chip(), failure)) {
        return nullptr;
      }
    }
    programmer_ = std::move(programmer);
    emulatorName_ = name;
    stateTarget_ = std::move(stateTarget);
  } else if (name != emulatorName_) {
    failure = OpenFailure(Cause::OtherEmulatorName, emulatorName_);
    return nullptr;
  }
  std::unique_ptr<SerialLine> line = programmer_->Open(name, failure);
  if (line == nullptr || stateTarget_ == nullptr) {
    return line;
  }
  return std::make_unique<StateSavingLine>(std::move(line), programmer_, stateTarget_);
}

}  // namespace quintarel
