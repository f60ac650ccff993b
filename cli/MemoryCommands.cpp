// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <optional>
#include <sstream>
#include <vector>

#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/DifferenceText.h"
#include "cli/FileMessages.h"
#include "hexfile/FileReplacement.h"
#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"
#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/ResultCodes.h"
#include "link/TransferRules.h"

namespace quintarel {

namespace text = cli_text;

namespace {

// What differs between the flash and the EEPROM operations.
struct MemorySide {
  std::int32_t size;
  std::int32_t pages;
  std::int32_t step;  // page words for flash, page bytes for EEPROM
  std::string_view tooLarge;
  std::string_view writeFailed;
  std::string_view written;
  std::string_view read;
};

MemorySide SideOf(const DeviceEntry& device, MemoryKind memory) {
  if (memory == MemoryKind::Flash) {
    return {device.flashSize,     device.flashPages,       device.flashPageWords,
            text::kFlashTooLarge, text::kFlashWriteFailed, text::kFlashWritten,
            text::kFlashRead};
  }
  return {device.eepSize,           device.eepPages,      device.eepPageSize, text::kEepromTooLarge,
          text::kEepromWriteFailed, text::kEepromWritten, text::kEepromRead};
}

std::int32_t ProgressMax(MemoryKind memory, std::int32_t length, std::int32_t step) {
  return memory == MemoryKind::Flash ? FlashProgressMax(length, step)
                                     : EepromProgressMax(length, step);
}

}  // namespace

bool ChipSession::LoadImage(MemoryKind memory, const std::string& file,
                            std::vector<std::uint8_t>& image, std::int32_t& length) {
  const MemorySide side = SideOf(*device_, memory);
  image.assign(std::size_t(side.size), 0xFF);
  const HexLoadResult loaded = file == kStandardStreamFile
                                   ? ReadHexImage(STDIN_FILENO, image.data(), side.size)
                                   : LoadHexImage(file, image.data(), side.size);
  if (loaded.refusal != HexRefusal::None) {
    output_.Failure(RefusalText(loaded, file));
    return false;
  }
  length = Length32(loaded);
  // Verify refuses what Write refuses: a file that does not fit is not this memory's content.
  switch (CheckWriteLength(length, side.size)) {
    case ImageAnswer::Transfer:
      return true;
    case ImageAnswer::Empty:
      output_.Failure(text::kFileEmpty);
      return false;
    case ImageAnswer::TooLarge:
      output_.Failure(side.tooLarge);
      return false;
  }
  return false;
}

bool ChipSession::WriteMemory(MemoryKind memory, const std::string& file) {
  std::vector<std::uint8_t> image;
  std::int32_t length = 0;
  if (!LoadImage(memory, file, image, length)) {
    return false;
  }
  const MemorySide side = SideOf(*device_, memory);
  return Operate([&] {
    if (memory == MemoryKind::Flash && !options_.noErase) {
      if (const int erased = EraseChip(link_, *device_); erased != kDone) {
        output_.Failure(FailureText(erased, text::kEraseFailed));
        return false;
      }
    }
    int result = kTransferFailed;
    {
      ProgressBar bar = output_.Progress(ProgressMax(memory, length, side.step));
      const Progress step = [&bar] { bar.Step(); };
      result = memory == MemoryKind::Flash
                   ? WriteFlashMemory(link_, *device_, image, FlashWriteLength(length, side.step),
                                      side.step, step)
                   : WriteEepromMemory(link_, *device_, image, EepromWriteLength(length, side.step),
                                       side.step, step);
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, side.writeFailed));
      return false;
    }
    output_.Success(side.written);
    return true;
  });
}

bool ChipSession::VerifyMemory(MemoryKind memory, const std::string& file) {
  std::vector<std::uint8_t> image;
  std::int32_t length = 0;
  if (!LoadImage(memory, file, image, length)) {
    return false;
  }
  const MemorySide side = SideOf(*device_, memory);
  return Operate([&] {
    int result = kTransferFailed;
    Differences found;
    // The first few say where to look; a script that asks for JSON gets them all.
    found.limit = options_.json ? 1000 : 10;
    {
      ProgressBar bar = output_.Progress(ProgressMax(memory, length, side.step));
      const Progress step = [&bar] { bar.Step(); };
      result = memory == MemoryKind::Flash
                   ? VerifyFlashMemory(link_, image, length, side.step, step, &found)
                   : VerifyEepromMemory(link_, image, length, side.step, step, &found);
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, text::kFuseVerifyFailed));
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

bool ChipSession::ReadMemory(MemoryKind memory, const std::string& file) {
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
  const MemorySide side = SideOf(*device_, memory);
  std::vector<std::uint8_t> image(std::size_t(side.size), 0xFF);
  const bool read = Operate([&] {
    int result = kTransferFailed;
    {
      ProgressBar bar = output_.Progress(side.pages);
      const Progress step = [&bar] { bar.Step(); };
      result = memory == MemoryKind::Flash
                   ? ReadFlashMemory(link_, image, side.size, side.step, step)
                   : ReadEepromMemory(link_, image, side.size, side.step, step);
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
      WriteHexImage(hexText, image.data(), side.size) &&
      (toStandardOutput ? output_.Content(hexText.str()) : replacement->Commit(hexText.str()));
  if (!written) {
    output_.Failure(text::kFileNotWritten);
    return false;
  }
  // On standard output the text is the result; a message after it would become part of it.
  if (!toStandardOutput) {
    output_.Success(side.read);
  }
  return true;
}

bool ChipSession::Erase() {
  return Operate([&] {
    if (const int erased = EraseChip(link_, *device_); erased != kDone) {
      output_.Failure(FailureText(erased, text::kEraseFailed));
      return false;
    }
    output_.Success(text::kErased);
    return true;
  });
}

}  // namespace quintarel
