// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quintarel::cli_text {

// The windows' own texts, word for word, so that a script sees what a window user sees.
inline constexpr std::string_view kNotConnected = "Controlles is not connected";
inline constexpr std::string_view kNotRecognized = "Device is not recognized";
inline constexpr std::string_view kNotInTable =
    "Device is not recognized, select from the list please";
inline constexpr std::string_view kConnectedSuffix = " controller is connected";
inline constexpr std::string_view kSckFailed = "Error changing SCK speed";

inline constexpr std::string_view kVerified = "Verification successful";
inline constexpr std::string_view kFuseVerifyFailed = "Verification failed. Lock bits may be set";
inline constexpr std::string_view kLockVerifyFailed = "Verification failed";
inline constexpr std::string_view kFusesWritten = "Fuses are written successfully";
inline constexpr std::string_view kFuseWriteFailed = "Writing failed. Lock bits may be set";
inline constexpr std::string_view kLockWritten = "Lock bits are written successfully";
inline constexpr std::string_view kLockWriteFailed = "Writing failed. Lock bits may be already set";

inline constexpr std::string_view kErased = "Chip erased successfully";
inline constexpr std::string_view kEraseFailed = "Chip erasing failed";
inline constexpr std::string_view kReadFailed = "Reading failed. Lock bits may be set";
inline constexpr std::string_view kFlashRead = "FLASH-memory is read successfully";
inline constexpr std::string_view kEepromRead = "EEPROM-memory is read successfully";
inline constexpr std::string_view kFlashTooLarge =
    "The file size exceeds the volume of Flash-memory of the controller";
inline constexpr std::string_view kEepromTooLarge =
    "The file size exceeds the volume of EEPROM-memory of the controller";
inline constexpr std::string_view kFileEmpty = "File is empty";
inline constexpr std::string_view kFlashWriteFailed = "Flash-memory writting failed";
inline constexpr std::string_view kFlashWritten = "Flash-memory is written successfully";
inline constexpr std::string_view kEepromWriteFailed = "EEPROM-memory writting failed";
inline constexpr std::string_view kEepromWritten = "EEPROM-memory is written successfully";
inline constexpr std::string_view kFileNotWritten = "The file could not be written";
// "Line N of the file is not a valid Intel HEX record", N in between.
inline constexpr std::string_view kInvalidLineBefore = "Line ";
inline constexpr std::string_view kInvalidLineAfter =
    " of the file is not a valid Intel HEX record";
// "Line N of the file has a wrong checksum", after kInvalidLineBefore and N.
inline constexpr std::string_view kWrongChecksumAfter = " of the file has a wrong checksum";
inline constexpr std::string_view kNoEndRecord = "The file has no end record and may be incomplete";
// "Cannot open file X: no such file" and its like, the file's name after the first part.
inline constexpr std::string_view kCannotOpenBefore = "Cannot open file ";
inline constexpr std::string_view kNoSuchFileAfter = ": no such file";
inline constexpr std::string_view kPermissionDeniedAfter = ": permission denied";
inline constexpr std::string_view kNotRegularAfter = ": not a regular file";
inline constexpr std::string_view kTooLargeAfter = ": too large";
// "Cannot read file X".
inline constexpr std::string_view kCannotReadBefore = "Cannot read file ";
// "Cannot write file X: not a regular file", with kNotRegularAfter.
inline constexpr std::string_view kCannotWriteBefore = "Cannot write file ";

// Where the windows stay silent a script still needs to hear why a command failed.
inline constexpr std::string_view kNoAnswer = "The controller does not answer";
inline constexpr std::string_view kDisconnected = "The programmer was disconnected";
inline constexpr std::string_view kTransferFailed = "Transfer to the programmer failed";
inline constexpr std::string_view kVoltageFailed = "Error changing supply voltage";
// The windows read no standard input.
inline constexpr std::string_view kInputTooLarge = "Standard input holds more than any image file";
inline constexpr std::string_view kInputNotRead = "Standard input could not be read";

}  // namespace quintarel::cli_text
