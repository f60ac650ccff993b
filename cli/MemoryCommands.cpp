// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <optional>
#include <sstream>
#include <vector>

#include "cli/ChipSession.h"
#include "cli/DifferenceText.h"
#include "cli/FileMessages.h"
#include "hexfile/FileReplacement.h"
#include "hexfile/HexWriter.h"
#include "link/ChipBytes.h"
#include "operations/MemoryOperations.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

// What the command line says of each memory.
struct MemoryTexts {
  std::string_view tooLarge;
  std::string_view writeFailed;
  std::string_view written;
  std::string_view read;
};

MemoryTexts TextsOf(Memory memory) {
  if (memory == Memory::Flash) {
    return {text::kFlashTooLarge, text::kFlashWriteFailed, text::kFlashWritten, text::kFlashRead};
  }
  return {text::kEepromTooLarge, text::kEepromWriteFailed, text::kEepromWritten, text::kEepromRead};
}

}  // namespace

std::optional<TransferImage> ChipSession::LoadImage(Memory memory, const std::string& file) {
  const std::int32_t capacity = LayoutOf(*device_, memory).size;
  TransferImage image = file == kStandardStreamFile
                            ? ReadTransferImage(STDIN_FILENO, memory, capacity)
                            : LoadTransferImage(file, memory, capacity);
  switch (image.problem) {
    case ImageProblem::None:
      return image;
    case ImageProblem::FileRefused:
      output_.Failure(RefusalText(image.loaded, file));
      break;
    case ImageProblem::Empty:
      output_.Failure(text::kFileEmpty);
      break;
    case ImageProblem::TooLarge:
      output_.Failure(TextsOf(memory).tooLarge);
      break;
  }
  return std::nullopt;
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
  return Operate([&] {
    MemoryWrite write;
    {
      std::optional<ProgressBar> bar;
      write = WriteMemoryImage(link_, *device_, memory, *image,
                               memory == Memory::Flash && !options_.noErase, ProgressOf(bar));
    }
    if (write.result != kDone) {
      output_.Failure(FailureText(
          write.result, write.stage == WriteStage::Erase ? text::kEraseFailed : texts.writeFailed));
      return false;
    }
    output_.Success(texts.written);
    return true;
  });
}

bool ChipSession::VerifyMemory(Memory memory, const std::string& file) {
  const std::optional<TransferImage> image = LoadImage(memory, file);
  if (!image) {
    return false;
  }
  return Operate([&] {
    LinkResult result = kTransferFailed;
    Differences found;
    // The first few say where to look; a script that asks for JSON gets them all.
    found.limit = options_.json ? 1000 : 10;
    {
      std::optional<ProgressBar> bar;
      result = VerifyMemoryImage(link_, memory, LayoutOf(*device_, memory), *image, ProgressOf(bar),
                                 found);
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, text::kVerifyFailedLockBits));
      if (result == kDifferenceFound && !found.listed.empty()) {
        output_.Failure(DifferencesSummary(found));
        if (options_.json) {
          output_.Value(DifferencesJson(found));
        } else {
          for (const Difference& difference : found.listed) {
            output_.Failure(DifferenceLine(difference));
          }
        }
      }
      return false;
    }
    output_.Success(text::kVerified);
    return true;
  });
}

bool ChipSession::ReadMemory(Memory memory, const std::string& file) {
  // The file is made ready before the chip is read, so that a target that cannot take the
  // result costs no read.
  const bool toStandardOutput = file == kStandardStreamFile;
  std::optional<FileReplacement> replacement;
  if (!toStandardOutput) {
    replacement.emplace(file);
    if (!replacement->Ready()) {
      output_.Failure(replacement->Problem() == ReplacementProblem::NotRegularFile
                          ? NotRegularTargetText(file)
                          : std::string(text::kFileNotWritten));
      return false;
    }
  }
  std::vector<std::uint8_t> image;
  const bool read = Operate([&] {
    LinkResult result = kTransferFailed;
    {
      std::optional<ProgressBar> bar;
      result = ReadMemoryImage(link_, memory, LayoutOf(*device_, memory), image, ProgressOf(bar));
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, text::kReadFailed));
    }
    return result == kDone;
  });
  if (!read) {
    return false;
  }
  std::ostringstream hexText;
  const bool written =
      WriteHexImage(hexText, image.data(), std::int64_t(image.size())) &&
      (toStandardOutput ? output_.Content(hexText.str()) : replacement->Commit(hexText.str()));
  if (!written) {
    output_.Failure(text::kFileNotWritten);
    return false;
  }
  // On standard output the text is the result; a message after it would become part of it.
  if (!toStandardOutput) {
    output_.Success(TextsOf(memory).read);
  }
  return true;
}

bool ChipSession::Erase() {
  return Operate([&] {
    if (const LinkResult erased = EraseChip(link_, *device_); erased != kDone) {
      output_.Failure(FailureText(erased, text::kEraseFailed));
      return false;
    }
    output_.Success(text::kErased);
    return true;
  });
}

}  // namespace quintarel
