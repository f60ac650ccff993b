// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/Failure.h"
#include "devices/DeviceTable.h"
#include "link/OperationBracket.h"
#include "link/PortFinder.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/ConfigOperations.h"
#include "operations/MemoryOperations.h"
#include "operations/MemoryWriteOperation.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"

namespace quintarel {

// One run of commands against one programmer. Before the first command that talks to the
// chip, the SCK rate and supply voltage are sent and then the chip is identified by its
// signature (which must be that of --device, when one is named, unless --force), as the
// window's Autodetect does. Every command is an operation of its own: the port is opened for
// it and closed after it.
class ChipSession {
 public:
  ChipSession(ProgrammerLink& link, PortFinder& finder, const CliOptions& options,
              CliOutput& output)
      : link_(link),
        finder_(finder),
        options_(options),
        output_(output),
        sckValue_(options.sckValue) {}

  // Runs one command; false when it failed, its failure then told.
  bool Run(const Command& command);

 private:
  // Before the first command that talks to the chip: the detection, with the SCK rate and
  // voltage sent ahead of its first chip frame, then the chip identified.
  bool PrepareChip();
  // The chip of the signature, held against --device; false, with the reason told, when it
  // is not to be programmed.
  bool IdentifyBySignature(const std::array<std::uint8_t, 3>& signature);
  // Runs body as one operation; false without a port (then "not connected" and why) or when
  // body returned false.
  bool Operate(const std::function<bool()>& body, FinalBreak finalBreak = FinalBreak::Yes);
  // Tells the failure; false, for the caller to return.
  bool Fail(const Failure& failure);
  // What a routine that did not succeed came to: a stop asked for (with what it leaves, where
  // it may have changed the chip), the programmer gone, or the chip silent, where the link
  // knows it, else otherwise.
  Failure LinkFailure(LinkResult result, std::string_view otherwise,
                      std::string_view leftWhenCancelled = {}) const;

  // What a write's check and decision came to: true to go on, else false with the refusal told.
  bool Cleared(const WriteCheck& check, const WriteDecision& decision);

  bool Detect();
  bool ReadId();
  bool ReadCal();
  bool ReadFuses();
  bool WriteFuses(const Command& command);
  bool VerifyFuses(const Command& command);
  // A fuse or lock operation that did not come to Done: its failure told, with the bytes read
  // where they differ; cancelledLeft says what a write stopped by a signal may leave. False.
  bool ConfigFailed(const ConfigOutcome& outcome, std::string_view cancelledLeft);
  // The SCK frequency the chip is programmed at, for a write's review of its new clock.
  std::int32_t SckHz() const;
  bool ReadLock();
  bool WriteLock(const Command& command);
  bool VerifyLock(const Command& command);
  bool Erase();
  bool ReadMemory(Memory memory, const std::string& file);
  bool WriteMemory(Memory memory, const std::string& file);
  bool VerifyMemory(Memory memory, const std::string& file);
  // Inside an operation: compares the memory with the image, the differences told.
  bool VerifyImage(Memory memory, const TransferImage& image, std::string_view leftWhenCancelled);
  // How many differences a verify lists.
  std::size_t DifferencesKept() const;
  // Tells a compare that did not find the image on the chip, its differences listed.
  void TellVerifyFailure(const MemoryVerify& verify, std::string_view leftWhenCancelled);
  // The file's image for the memory; none, with the failure told, for a file it refuses.
  std::optional<TransferImage> LoadImage(Memory memory, const std::string& file);
  // A fuse or lock command that names an ELF file, with the bytes of the file's .fuse or .lock
  // section as its own; none, with the message told, when the file has none to give.
  std::optional<Command> WithBytesOfFile(const Command& command);
  // The progress of one transfer, drawn in bar once the transfer knows its steps.
  OperationProgress ProgressOf(std::optional<ProgressBar>& bar);

  ProgrammerLink& link_;
  PortFinder& finder_;  // what the ports command lists, whatever port the link uses
  const CliOptions& options_;
  CliOutput& output_;
  std::uint8_t sckValue_;  // the SCK command's value: the option's, or what --sck auto found
  const DeviceEntry* device_ = nullptr;                   // set once the chip is prepared
  std::optional<std::array<std::uint8_t, 3>> signature_;  // as identification read it
};

// Runs the commands in order, stopping at the first that fails or at a stop asked for, each
// told in output; -v adds each command's frame count and time.
void RunCommands(const ParsedCommandLine& commandLine, ProgrammerLink& link, PortFinder& finder,
                 CliOutput& output);

}  // namespace quintarel
