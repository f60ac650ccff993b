// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <optional>
#include <vector>

#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/DifferenceText.h"
#include "cli/FileMessages.h"
#include "hexfile/FileReplacement.h"
#include "link/ChipBytes.h"
#include "operations/FillText.h"
#include "operations/MemoryOperations.h"
#include "operations/OperationTexts.h"
#include "operations/ReadTarget.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// What the command line says of each memory.
struct MemoryTexts {
  std::string_view tooLarge;
  std::string_view writeFailed;
  std::string_view written;
  std::string_view read;
  std::string_view writeCancelled;
};

MemoryTexts TextsOf(Memory memory) {
  if (memory == Memory::Flash) {
    return {text::kFlashTooLarge, text::kFlashWriteFailed, text::kFlashWritten, text::kFlashRead,
            cli_text::kFlashWriteCancelled};
  }
  return {text::kEepromTooLarge, text::kEepromWriteFailed, text::kEepromWritten, text::kEepromRead,
          cli_text::kEepromWriteCancelled};
}

}  // namespace

std::optional<TransferImage> ChipSession::LoadImage(Memory memory, const std::string& file) {
  const std::int32_t capacity = LayoutOf(*device_, memory).size;
  TransferImage image = file == kStandardStreamFile
                            ? ReadTransferImage(STDIN_FILENO, memory, capacity, options_.format)
                            : LoadTransferImage(file, memory, capacity, options_.format);
  switch (image.problem) {
    case ImageProblem::None:
      return image;
    case ImageProblem::FileRefused:
      // A read of standard input that a stop interrupted gives up.
      Fail(link_.port.cancelRequested
               ? LinkFailure(kTransferFailed, {})
               : Failure{FailureKind::Operation, RefusalText(image.loaded, file)});
      break;
    case ImageProblem::Empty:
      Fail({FailureKind::Operation, text::kFileEmpty});
      break;
    case ImageProblem::TooLarge:
      Fail({FailureKind::Operation, std::string(TextsOf(memory).tooLarge)});
      break;
  }
  return std::nullopt;
}

std::optional<Command> ChipSession::WithBytesOfFile(const Command& command) {
  const bool lock =
      command.kind == CommandKind::WriteLock || command.kind == CommandKind::VerifyLock;
  const TransferImage image =
      LoadTransferImage(command.file, Memory::Flash, LayoutOf(*device_, Memory::Flash).size);
  if (image.problem == ImageProblem::FileRefused) {
    Fail({FailureKind::Operation, RefusalText(image.loaded, command.file)});
    return std::nullopt;
  }
  const ImageConfigBytes& config = image.loaded.config;
  Command fromFile = command;
  fromFile.file.clear();
  if (lock) {
    if (!config.lock) {
      Fail({FailureKind::Operation, FillText(cli_text::kNoLockInFile, command.file)});
      return std::nullopt;
    }
    fromFile.lock = *config.lock;
    return fromFile;
  }
  if (!config.low && !config.high && !config.extended) {
    Fail({FailureKind::Operation, FillText(cli_text::kNoFusesInFile, command.file)});
    return std::nullopt;
  }
  // As by name: the bytes the section holds, the others left as the chip holds them.
  fromFile.fuses.bytes = {config.low, config.high, config.extended};
  fromFile.fuses.byName = true;
  return fromFile;
}

OperationProgress ChipSession::ProgressOf(std::optional<ProgressBar>& bar) {
  return {[this, &bar](std::int32_t steps) { output_.StartProgress(bar, steps); },
          [&bar] {
            if (bar) {
              bar->Step();
            }
          }};
}

bool ChipSession::WriteMemory(Memory memory, const std::string& file) {
  const std::optional<TransferImage> image = LoadImage(memory, file);
  if (!image) {
    return false;
  }
  const MemoryTexts texts = TextsOf(memory);
  const bool eraseFirst = memory == Memory::Flash && !options_.noErase;
  return Operate([&] {
    if (!WriteCleared(eraseFirst ? PlannedWrite::MemoryAfterErase : PlannedWrite::Memory)) {
      return false;
    }
    MemoryWrite write;
    {
      std::optional<ProgressBar> bar;
      write = WriteMemoryImage(link_, *device_, memory, *image, eraseFirst, ProgressOf(bar));
    }
    if (write.result != kDone) {
      const bool erasing = write.stage == WriteStage::Erase;
      return Fail(LinkFailure(write.result, erasing ? text::kEraseFailed : texts.writeFailed,
                              erasing ? cli_text::kEraseCancelled : texts.writeCancelled));
    }
    output_.Success(texts.written);
    // What was written is read back, as a verify of the same file would.
    const bool verified =
        !options_.noVerify && VerifyImage(memory, *image, cli_text::kVerifyAfterWriteCancelled);
    output_.Json().Key("verified").Bool(verified);
    return verified || options_.noVerify;
  });
}

bool ChipSession::VerifyImage(Memory memory, const TransferImage& image,
                              std::string_view leftWhenCancelled) {
  LinkResult result = kTransferFailed;
  Differences found;
  // The first few say where to look; a script that asks for JSON gets them all.
  found.limit = options_.json ? 1000 : 10;
  {
    std::optional<ProgressBar> bar;
    result =
        VerifyMemoryImage(link_, memory, LayoutOf(*device_, memory), image, ProgressOf(bar), found);
  }
  if (result != kDone) {
    const bool lockMayExplain =
        result != kDifferenceFound || LockMayExplainDifferences(link_, *device_);
    Fail(LinkFailure(result, VerifyFailedText(lockMayExplain), leftWhenCancelled));
    if (result == kDifferenceFound && !found.listed.empty()) {
      WriteDifferences(output_.Json(), found);
      output_.Detail(DifferencesSummary(found));
      // A script reads them from the JSON document.
      if (!options_.json) {
        for (const Difference& difference : found.listed) {
          output_.Detail(DifferenceLine(difference));
        }
      }
    }
    return false;
  }
  output_.Success(text::kVerified);
  return true;
}

bool ChipSession::VerifyMemory(Memory memory, const std::string& file) {
  const std::optional<TransferImage> image = LoadImage(memory, file);
  if (!image) {
    return false;
  }
  return Operate([&] { return VerifyImage(memory, *image, {}); });
}

bool ChipSession::ReadMemory(Memory memory, const std::string& file) {
  // The file is made ready before the chip is read, so that a target that cannot take the
  // result costs no read.
  // A file named on the command line is replaced without a question, as cp replaces one.
  const bool toStandardOutput = file == kStandardStreamFile;
  std::optional<FileReplacement> replacement;
  if (!toStandardOutput) {
    if (const ReadTarget target = CheckReadTarget(file);
        target.state == ReadTarget::State::Refused) {
      return Fail(
          {FailureKind::Operation, FileWriteFailureLine(file, target.problem, target.error)});
    }
    replacement.emplace(file);
    if (!replacement->Ready()) {
      return Fail({FailureKind::Operation,
                   FileWriteFailureLine(file, replacement->Problem(), replacement->Error())});
    }
  }
  std::vector<std::uint8_t> image;
  const bool read = Operate([&] {
    LinkResult result = kTransferFailed;
    {
      std::optional<ProgressBar> bar;
      result = ReadMemoryImage(link_, memory, LayoutOf(*device_, memory), image, ProgressOf(bar));
    }
    return result == kDone || Fail(LinkFailure(result, text::kReadFailed));
  });
  if (!read) {
    return false;
  }
  // The file's format is its extension's unless --format names one; standard output has none.
  const ImageFormat format =
      options_.format.value_or(toStandardOutput ? ImageFormat::IntelHex : FormatFromName(file));
  const std::string text = WriteImageText(format, image.data(), std::int64_t(image.size()));
  if (toStandardOutput ? !output_.Content(text) : !replacement->Commit(text)) {
    return Fail({FailureKind::Operation,
                 toStandardOutput
                     ? std::string(text::kFileNotWritten)
                     : FileWriteFailureLine(file, replacement->Problem(), replacement->Error())});
  }
  // On standard output the text is the result; a message after it would become part of it.
  if (!toStandardOutput) {
    output_.Success(TextsOf(memory).read);
  }
  return true;
}

bool ChipSession::Erase() {
  return Operate([&] {
    if (!WriteCleared(PlannedWrite::Erase)) {
      return false;
    }
    if (const LinkResult erased = EraseChip(link_, *device_); erased != kDone) {
      return Fail(LinkFailure(erased, text::kEraseFailed, cli_text::kChipEraseCancelled));
    }
    output_.Success(text::kErased);
    return true;
  });
}

}  // namespace quintarel
