// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <optional>
#include <vector>

#include "cli/AnsweredByForce.h"
#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/DifferenceText.h"
#include "cli/FileMessages.h"
#include "hexfile/FileReplacement.h"
#include "link/ChipBytes.h"
#include "operations/EraseOperation.h"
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
  if (const std::string own = RunStateFileLine(link_.portName, file); !own.empty()) {
    Fail({FailureKind::Operation, own});
    return std::nullopt;
  }
  const std::int32_t capacity = LayoutOf(*device_, memory).size;
  TransferImage image = file == kStandardStreamFile
                            ? ReadTransferImage(STDIN_FILENO, memory, capacity, options_.format)
                            : LoadTransferImage(file, memory, capacity, options_.format);
  switch (image.problem) {
    case ImageProblem::None:
      return image;
    case ImageProblem::FileRefused:
      // A read of standard input that a stop interrupted gives up.
      Fail(link_.port.CancelRequested()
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
  if (const std::string own = RunStateFileLine(link_.portName, command.file); !own.empty()) {
    Fail({FailureKind::Operation, own});
    return std::nullopt;
  }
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
  const MemoryWriteOptions writeOptions{.eraseFirst = !options_.noErase,
                                        .verifyAfter = !options_.noVerify,
                                        .differencesKept = DifferencesKept()};
  return Operate([&] {
    AnsweredByForce answers(options_.force);
    MemoryWriteOutcome outcome;
    {
      std::optional<ProgressBar> bar;
      outcome = WriteMemoryFromImage(link_, *device_, memory, *image, writeOptions, answers,
                                     Untranslated, ProgressOf(bar));
    }
    using Stage = MemoryWriteOutcome::Stage;
    switch (outcome.stage) {
      case Stage::Check:
        return Cleared(outcome.check, outcome.decision);
      case Stage::Erase:
        return Fail(LinkFailure(outcome.link, text::kEraseFailed, cli_text::kEraseCancelled));
      case Stage::Write:
        return Fail(LinkFailure(outcome.link, texts.writeFailed, texts.writeCancelled));
      case Stage::Verify:
      case Stage::Done:
        break;
    }
    output_.Success(texts.written);
    if (outcome.stage == Stage::Verify) {
      TellVerifyFailure(outcome.verify, cli_text::kVerifyAfterWriteCancelled);
    } else if (outcome.verified) {
      output_.Success(text::kVerified);
    }
    output_.Json().Key("verified").Bool(outcome.verified);
    return outcome.stage == Stage::Done;
  });
}

std::size_t ChipSession::DifferencesKept() const {
  // The first few say where to look; a script that asks for JSON gets them all.
  return options_.json ? 1000 : 10;
}

bool ChipSession::VerifyImage(Memory memory, const TransferImage& image,
                              std::string_view leftWhenCancelled) {
  MemoryVerify verify;
  {
    std::optional<ProgressBar> bar;
    verify =
        VerifyMemoryWithImage(link_, *device_, memory, image, DifferencesKept(), ProgressOf(bar));
  }
  if (verify.result != kDone) {
    TellVerifyFailure(verify, leftWhenCancelled);
    return false;
  }
  output_.Success(text::kVerified);
  return true;
}

void ChipSession::TellVerifyFailure(const MemoryVerify& verify,
                                    std::string_view leftWhenCancelled) {
  Fail(LinkFailure(verify.result, VerifyFailureText(verify), leftWhenCancelled));
  if (verify.result == kDifferenceFound && !verify.found.listed.empty()) {
    WriteDifferences(output_.Json(), verify.found);
    output_.Detail(DifferencesSummary(verify.found));
    // A script reads them from the JSON document.
    if (!options_.json) {
      for (const Difference& difference : verify.found.listed) {
        output_.Detail(DifferenceLine(difference));
      }
    }
  }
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
  // A file named on the command line is replaced without a question, as cp replaces one. A name
  // of the program's own standard output (/dev/stdout) is written as "-" is, as the shell set
  // it up: replacing the file behind it would undo a ">>".
  const bool toStandardOutput = file == kStandardStreamFile || NamesStandardOutput(file);
  std::optional<FileReplacement> replacement;
  if (const std::string own = RunStateFileLine(link_.portName, file); !own.empty()) {
    return Fail({FailureKind::Operation, own});
  }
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
    AnsweredByForce answers(options_.force);
    const EraseOutcome erase = EraseCheckedChip(link_, *device_, answers, Untranslated);
    if (!erase.Started()) {
      return Cleared(erase.check, erase.decision);
    }
    if (!erase.Erased()) {
      return Fail(LinkFailure(erase.link, text::kEraseFailed, cli_text::kChipEraseCancelled));
    }
    output_.Success(text::kErased);
    return true;
  });
}

}  // namespace quintarel
