#include <sstream>
#include <vector>

#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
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
  const HexLoadResult loaded = LoadHexImage(file, image.data(), side.size);
  if (loaded.invalidLine != 0) {
    output_.Failure(std::string(text::kInvalidLineBefore) + std::to_string(loaded.invalidLine) +
                    std::string(text::kInvalidLineAfter));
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
    {
      ProgressBar bar = output_.Progress(ProgressMax(memory, length, side.step));
      const Progress step = [&bar] { bar.Step(); };
      result = memory == MemoryKind::Flash
                   ? VerifyFlashMemory(link_, image, length, side.step, step)
                   : VerifyEepromMemory(link_, image, length, side.step, step);
    }
    if (result != kDone) {
      output_.Failure(FailureText(result, text::kFuseVerifyFailed));
      return false;
    }
    output_.Success(text::kVerified);
    return true;
  });
}

bool ChipSession::ReadMemory(MemoryKind memory, const std::string& file) {
  FileReplacement replacement(file);
  if (!replacement.Ready()) {
    output_.Failure(text::kFileNotWritten);
    return false;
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
  if (!WriteHexImage(hexText, image.data(), side.size) || !replacement.Commit(hexText.str())) {
    output_.Failure(text::kFileNotWritten);
    return false;
  }
  output_.Success(side.read);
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
