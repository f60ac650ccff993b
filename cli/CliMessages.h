// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel::cli_text {

// What only the command line says: where the windows stay silent a script still needs to hear
// why a command failed, and the windows read no standard input. Everything the windows say too
// is in operations/OperationTexts.h.
inline constexpr std::string_view kTransferFailed = "Transfer to the programmer failed";
// An ELF file named for the fuse or lock bytes without the section that holds them.
inline constexpr std::string_view kNoFusesInFile = "File %1 holds no fuse bytes (no .fuse section)";
inline constexpr std::string_view kNoLockInFile = "File %1 holds no lock byte (no .lock section)";
inline constexpr std::string_view kInputTooLarge = "Standard input holds more than any image file";
inline constexpr std::string_view kInputNotRead = "Standard input could not be read";

// After a device name that no entry of the table has or stands for, from --device or sim:.
inline constexpr std::string_view kDeviceNamesListed =
    "programmer-cli devices lists the names, each entry's and the parts it stands for";

// A signal stopped the command; what it leaves behind, where it may have changed the chip.
inline constexpr std::string_view kCancelled = "cancelled";
inline constexpr std::string_view kEraseCancelled = "the chip may be erased, nothing is written";
inline constexpr std::string_view kFlashWriteCancelled = "the flash memory is only partly written";
inline constexpr std::string_view kEepromWriteCancelled = "the EEPROM is only partly written";
inline constexpr std::string_view kVerifyAfterWriteCancelled = "written, but not verified";
inline constexpr std::string_view kFuseWriteCancelled = "the fuses may be partly written";
inline constexpr std::string_view kLockWriteCancelled = "the lock byte may be written";
inline constexpr std::string_view kChipEraseCancelled = "the chip may be erased";

// --device against the chip's signature: the device the signature is of (empty for none of the
// table) and the device named.
inline std::string SignatureMismatchText(std::string_view signature, std::string_view of,
                                         std::string_view named) {
  return "the chip's signature " + std::string(signature) + " is " +
         (of.empty() ? std::string("no device of the table") : std::string(of)) + ", not " +
         std::string(named) + "; give --force to program it as " + std::string(named) +
         " all the same";
}

}  // namespace quintarel::cli_text
