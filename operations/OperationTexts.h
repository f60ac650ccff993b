// SPDX-License-Identifier: MIT
#pragma once

// What both front ends say about an operation, written once in English. The windows show each
// through their translator (the context is the main window's), the command line prints it as it
// is, so a script sees what a window user sees. "%1" (and "%2", "%3") stand for what the text
// names: the windows fill them with QString::arg, the command line with FillText.
//
// The marker is only a label for the translation tools, which are told to read it as Qt's
// QT_TRANSLATE_NOOP; it leaves the text as it is.
#define QUINTAREL_TEXT(context, text) text

namespace quintarel::operation_text {

inline constexpr char kNotConnected[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Controlles is not connected");
inline constexpr char kNotRecognized[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Device is not recognized");
inline constexpr char kNotInTable[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Device is not recognized, select from the list please");
// The line after kNotInTable or kNotRecognized: %1 the signature read, as "1E 96 09".
inline constexpr char kSignatureLine[] = QUINTAREL_TEXT("quintarel::TForm1", "Signature: %1");
inline constexpr char kConnected[] =
    QUINTAREL_TEXT("quintarel::TForm1", "%1 controller is connected");
inline constexpr char kSckFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Error changing SCK speed");
inline constexpr char kVoltageFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Error changing supply voltage");
inline constexpr char kSckFound[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The chip answered at %1; SCK frequency set to %1");
inline constexpr char kNoAnswer[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The controller does not answer");
inline constexpr char kDisconnected[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The programmer was disconnected");

// Before a write, the chip in the socket: %1 its name, %2 its signature, %3 the chosen device.
inline constexpr char kOtherChip[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The attached chip is an %1 (%2), not the chosen %3");
inline constexpr char kOtherChipWrite[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The attached chip is an %1 (%2), not the chosen %3. Write anyway?");
// A signature of no device of the table: %1 the signature, %2 the chosen device.
inline constexpr char kUnknownChip[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The attached chip is an unknown chip, signature %1, not the chosen %2");
inline constexpr char kUnknownChipWrite[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "The attached chip is an unknown chip, signature %1, not the chosen %2. "
                   "Write anyway?");
// Lock mode 2 or 3: the chip ignores the write. %1 the lock byte.
inline constexpr char kChipLocked[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The chip is locked (LB=%1): erase it first");

inline constexpr char kVerified[] = QUINTAREL_TEXT("quintarel::TForm1", "Verification successful");
inline constexpr char kVerifyFailedLockBits[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Verification failed. Lock bits may be set");
inline constexpr char kVerifyFailed[] = QUINTAREL_TEXT("quintarel::TForm1", "Verification failed");
inline constexpr char kFusesWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Fuses are written successfully");
inline constexpr char kFuseWriteFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Writing failed. Lock bits may be set");
// A fuse write to a chip whose lock bits were found clear before it.
inline constexpr char kFusesReadBackOtherwise[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Writing failed: the chip reads back other fuse bytes");
inline constexpr char kLockWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Lock bits are written successfully");
inline constexpr char kLockWriteFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Writing failed. Lock bits may be already set");

// A fuse write that succeeded and keeps the chip from answering this programmer after its next
// reset, as the chip reports the new fuses until then.
inline constexpr char kFusesWrittenResetDisabled[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Fuses are written. RSTDISBL is programmed: the chip no longer answers serial "
                   "programming");
inline constexpr char kFusesWrittenDebugWire[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Fuses are written. debugWIRE is enabled: the chip no longer answers serial "
                   "programming");
inline constexpr char kFusesWrittenSpienOff[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Fuses are written. SPIEN is unprogrammed: the chip no longer answers serial "
                   "programming");
// %1 the new clock, as below.
inline constexpr char kFusesWrittenBoardClock[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Fuses are written. The chip now runs on a clock from the board (%1): it "
                   "answers only with that clock present");
// %1 the fastest SCK frequency of the programmer that the new clock allows.
inline constexpr char kFusesWrittenSlowerSck[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Fuses are written. The chip's new clock needs an SCK frequency of %1 or "
                   "slower");

// Frequencies and clocks, as the fuses select them: %1 a number.
inline constexpr char kMegahertz[] = QUINTAREL_TEXT("quintarel::TForm1", "%1 MHz");
inline constexpr char kKilohertz[] = QUINTAREL_TEXT("quintarel::TForm1", "%1 kHz");
// %1 its frequency.
inline constexpr char kInternalRc[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Internal RC oscillator %1");
inline constexpr char kInternal128kHz[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Internal 128 kHz oscillator");
inline constexpr char kInternalUlp[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Internal 32 kHz ultra-low-power oscillator");
inline constexpr char kPll[] = QUINTAREL_TEXT("quintarel::TForm1", "PLL %1");
inline constexpr char kExternalClock[] = QUINTAREL_TEXT("quintarel::TForm1", "External clock");
inline constexpr char kCrystal[] =
    QUINTAREL_TEXT("quintarel::TForm1", "External crystal or resonator");
inline constexpr char kLowFrequencyCrystal[] =
    QUINTAREL_TEXT("quintarel::TForm1", "External low-frequency crystal");
inline constexpr char kExternalRc[] = QUINTAREL_TEXT("quintarel::TForm1", "External RC oscillator");
inline constexpr char kReservedClock[] =
    QUINTAREL_TEXT("quintarel::TForm1", "A reserved clock setting");
// %1 the source, %2 the divider, %3 the system clock of an on-chip source.
inline constexpr char kDividedClock[] = QUINTAREL_TEXT("quintarel::TForm1", "%1, divided by %2");
inline constexpr char kDividedOnChipClock[] =
    QUINTAREL_TEXT("quintarel::TForm1", "%1, divided by %2: %3");

// A fuse or lock byte's text refused: %1 is the edit's name below, %2 an example byte.
inline constexpr char kByteTextRefused[] =
    QUINTAREL_TEXT("quintarel::TForm1", "%1: type two hexadecimal digits, such as %2");
inline constexpr char kLowFuseEdit[] = QUINTAREL_TEXT("quintarel::TForm1", "Low fuse");
inline constexpr char kHighFuseEdit[] = QUINTAREL_TEXT("quintarel::TForm1", "High fuse");
inline constexpr char kExtendedFuseEdit[] = QUINTAREL_TEXT("quintarel::TForm1", "Extended fuse");
inline constexpr char kLockBitsEdit[] = QUINTAREL_TEXT("quintarel::TForm1", "Lock bits");

inline constexpr char kErased[] = QUINTAREL_TEXT("quintarel::TForm1", "Chip erased successfully");
inline constexpr char kEraseFailed[] = QUINTAREL_TEXT("quintarel::TForm1", "Chip erasing failed");
inline constexpr char kReadFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Reading failed. Lock bits may be set");
inline constexpr char kFlashRead[] =
    QUINTAREL_TEXT("quintarel::TForm1", "FLASH-memory is read successfully");
inline constexpr char kEepromRead[] =
    QUINTAREL_TEXT("quintarel::TForm1", "EEPROM-memory is read successfully");
inline constexpr char kFlashTooLarge[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The file size exceeds the volume of Flash-memory of the controller");
inline constexpr char kEepromTooLarge[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The file size exceeds the volume of EEPROM-memory of the controller");
inline constexpr char kFlashWriteFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Flash-memory writting failed");
inline constexpr char kFlashWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Flash-memory is written successfully");
inline constexpr char kEepromWriteFailed[] =
    QUINTAREL_TEXT("quintarel::TForm1", "EEPROM-memory writting failed");
inline constexpr char kEepromWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "EEPROM-memory is written successfully");

// A cancelled write: what it leaves on the chip. A cancelled read says nothing.
inline constexpr char kFlashPartlyWritten[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "Operation cancelled: the flash memory is only partly written");
inline constexpr char kEepromPartlyWritten[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "Operation cancelled: the EEPROM memory is only partly written");
inline constexpr char kFusesPartlyWritten[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "Operation cancelled: the fuses may be only partly written");
inline constexpr char kLockMayBeWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Operation cancelled: the lock bits may be written");
inline constexpr char kPartlyErased[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Operation cancelled: the chip may be only partly erased");

// The progress bar: the phase, then the share done (%1 the phase, %2 done, %3 the whole).
inline constexpr char kErasing[] = QUINTAREL_TEXT("quintarel::TForm1", "Erasing");
inline constexpr char kWritingFlash[] = QUINTAREL_TEXT("quintarel::TForm1", "Writing flash");
inline constexpr char kWritingEeprom[] = QUINTAREL_TEXT("quintarel::TForm1", "Writing EEPROM");
inline constexpr char kVerifyingFlash[] = QUINTAREL_TEXT("quintarel::TForm1", "Verifying flash");
inline constexpr char kVerifyingEeprom[] = QUINTAREL_TEXT("quintarel::TForm1", "Verifying EEPROM");
inline constexpr char kReadingFlash[] = QUINTAREL_TEXT("quintarel::TForm1", "Reading flash");
inline constexpr char kReadingEeprom[] = QUINTAREL_TEXT("quintarel::TForm1", "Reading EEPROM");
inline constexpr char kProgressBytes[] = QUINTAREL_TEXT("quintarel::TForm1", "%1: %2 of %3 bytes");
inline constexpr char kProgressKilobytes[] = QUINTAREL_TEXT("quintarel::TForm1", "%1: %2 of %3 KB");

// Image files.
inline constexpr char kFileEmpty[] = QUINTAREL_TEXT("quintarel::TForm1", "File is empty");
inline constexpr char kNoFileChosen[] =
    QUINTAREL_TEXT("quintarel::TForm1", "No file is chosen: choose one or type its name first");
inline constexpr char kFileNotWritten[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The file could not be written");
inline constexpr char kInvalidLine[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Line %1 of the file is not a valid Intel HEX record");
inline constexpr char kNotHexRecord[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Line %1 of the file is not an Intel HEX record");
inline constexpr char kWrongChecksum[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Line %1 of the file has a wrong checksum");
inline constexpr char kNoEndRecord[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The file has no end record and may be incomplete");
inline constexpr char kNoSuchFile[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot open file %1: no such file");
inline constexpr char kPermissionDenied[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot open file %1: permission denied");
inline constexpr char kNotRegularFile[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot open file %1: not a regular file");
inline constexpr char kFileTooLarge[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot open file %1: too large");
inline constexpr char kCannotRead[] = QUINTAREL_TEXT("quintarel::TForm1", "Cannot read file %1");
inline constexpr char kUnknownFormat[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "Cannot tell the format of file %1: use .hex, .bin, .srec or .elf");
inline constexpr char kSRecordInvalidLine[] =
    QUINTAREL_TEXT("quintarel::TForm1", "File %1: S-record line %2 is not valid");
inline constexpr char kSRecordWrongChecksum[] =
    QUINTAREL_TEXT("quintarel::TForm1", "File %1: S-record line %2 has a wrong checksum");
inline constexpr char kSRecordWrongCount[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "File %1: the count on S-record line %2 differs from the records before it");
inline constexpr char kNotAvrElf[] =
    QUINTAREL_TEXT("quintarel::TForm1", "File %1 is not an AVR ELF file");
inline constexpr char kDamagedElf[] =
    QUINTAREL_TEXT("quintarel::TForm1", "File %1 is a damaged or truncated ELF file");
inline constexpr char kElfUnavailable[] =
    QUINTAREL_TEXT("quintarel::TForm1", "ELF files cannot be read by this build");
inline constexpr char kNotRegularTarget[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot write file %1: not a regular file");
// %2 is one of the reasons below.
inline constexpr char kCannotWriteFile[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot write file %1: %2");
// An emulated programmer's own files, which a run never takes as an image file.
inline constexpr char kRunStateFileAsImage[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "Cannot use file %1: it holds this run's emulated chip state");
inline constexpr char kRunLockFileAsImage[] =
    QUINTAREL_TEXT("quintarel::TForm1",
                   "Cannot use file %1: it is the lock file of this run's emulated chip state");
inline constexpr char kCannotWriteFileNoReason[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Cannot write file %1");
inline constexpr char kReplaceFile[] =
    QUINTAREL_TEXT("quintarel::TForm1", "File %1 exists. Replace it?");

// The system's reasons (errno) in our words: why a file could not be written, why a port could
// not be opened.
inline constexpr char kReasonNoFolder[] =
    QUINTAREL_TEXT("quintarel::TForm1", "its folder does not exist");
inline constexpr char kReasonPermissionDenied[] =
    QUINTAREL_TEXT("quintarel::TForm1", "permission denied");
inline constexpr char kReasonNotPermitted[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the operation is not permitted");
inline constexpr char kReasonFolder[] = QUINTAREL_TEXT("quintarel::TForm1", "it is a folder");
inline constexpr char kReasonPathNotFolder[] =
    QUINTAREL_TEXT("quintarel::TForm1", "a part of its path is not a folder");
inline constexpr char kReasonLinkLoop[] =
    QUINTAREL_TEXT("quintarel::TForm1", "its links run in a circle");
inline constexpr char kReasonNameTooLong[] =
    QUINTAREL_TEXT("quintarel::TForm1", "its name is too long");
inline constexpr char kReasonReadOnlyFileSystem[] =
    QUINTAREL_TEXT("quintarel::TForm1", "it is on a read-only file system");
inline constexpr char kReasonTooManyFiles[] =
    QUINTAREL_TEXT("quintarel::TForm1", "too many files are open");
inline constexpr char kReasonDiskFull[] = QUINTAREL_TEXT("quintarel::TForm1", "the disk is full");
inline constexpr char kReasonQuota[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the disk quota is used up");
inline constexpr char kReasonFileTooLarge[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the file would be larger than the system allows");
inline constexpr char kReasonDiskError[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the disk reported an input/output error");
inline constexpr char kReasonBusy[] = QUINTAREL_TEXT("quintarel::TForm1", "it is in use");

}  // namespace quintarel::operation_text
