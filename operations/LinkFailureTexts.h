// SPDX-License-Identifier: MIT
#pragma once

#include "operations/OperationTexts.h"

// Why the programmer's port could not be opened, and the link's own causes of a failed
// transfer, written once in English as OperationTexts.h writes the operations' texts.
namespace quintarel::operation_text {

// The window's words for a port that is missing, refused or held: what to do about it.
inline constexpr char kPortMissing[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The programmer's port does not exist: is the programmer plugged in?");
inline constexpr char kPortRefused[] =
    QUINTAREL_TEXT("quintarel::TForm1", "Access to the programmer's port is refused");
inline constexpr char kPortRefusedJoinGroup[] = QUINTAREL_TEXT(
    "quintarel::TForm1",
    "Access to the programmer's port is refused: join the group %1 and log in again");
inline constexpr char kPortHeld[] =
    QUINTAREL_TEXT("quintarel::TForm1", "The programmer's port is held by another program");
inline constexpr char kPortHeldBy[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "The programmer's port is held by another program: %1 (process %2)");

// The same, as the command line and standard error put it after "programmer port NAME: ". No
// window shows these.
inline constexpr char kNoSuchDevice[] = "no such device";
inline constexpr char kPermissionRefused[] = "permission refused";
inline constexpr char kPermissionRefusedGroup[] =
    "permission refused (the device belongs to group %1; join that group and log in again)";
inline constexpr char kHeld[] = "held by another program";
inline constexpr char kHeldBy[] = "held by another program (%1, process %2)";

// A port's errors in the window's words, where they differ from a file's.
inline constexpr char kReasonNotTty[] =
    QUINTAREL_TEXT("quintarel::TForm1", "it is not a serial line");
inline constexpr char kReasonNoAnswer[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the device does not answer");
inline constexpr char kReasonNoSerialSettings[] =
    QUINTAREL_TEXT("quintarel::TForm1", "it cannot be used as a serial line");

inline constexpr char kNotSerialLine[] = QUINTAREL_TEXT("quintarel::TForm1", "not a serial line");
inline constexpr char kControllingTerminal[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the terminal this program runs in, not a programmer");
inline constexpr char kPseudoTerminalMaster[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the master side of a pseudo-terminal, not a serial line");
inline constexpr char kCannotBeOpened[] = QUINTAREL_TEXT("quintarel::TForm1", "cannot be opened");

// The emulated programmer's port name, "sim:DEVICE,OPTIONS:STATE".
inline constexpr char kNoEmulatedDevice[] =
    QUINTAREL_TEXT("quintarel::TForm1", "no emulated device named \"%1\"");
inline constexpr char kBoardOptionsWithoutChip[] =
    QUINTAREL_TEXT("quintarel::TForm1", "a programmer without a chip has no board options");
inline constexpr char kStateFileWithoutChip[] =
    QUINTAREL_TEXT("quintarel::TForm1", "a programmer without a chip has no state file");
inline constexpr char kOtherEmulatorName[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the emulated programmer of this run is %1");
inline constexpr char kBoardOptionMissing[] =
    QUINTAREL_TEXT("quintarel::TForm1", "a board option is missing after the last comma");
inline constexpr char kUnknownBoardOption[] = QUINTAREL_TEXT(
    "quintarel::TForm1",
    "unknown board option \"%1\" (the options are crystal=FREQUENCY and clock=FREQUENCY)");
inline constexpr char kBoardOptionTwice[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the board option %1 is given twice");
inline constexpr char kNotAFrequency[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "\"%1\" is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz");
inline constexpr char kCrystalAndClock[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "a board drives XTAL1 from a crystal or from a clock, not from both");

// The emulated chip's state file, said after its name and, for one line, after kAtLine.
inline constexpr char kReasonNotRegular[] =
    QUINTAREL_TEXT("quintarel::TForm1", "not a regular file");
inline constexpr char kStateTooLarge[] =
    QUINTAREL_TEXT("quintarel::TForm1", "too large for a chip state");
inline constexpr char kStateUnreadable[] = QUINTAREL_TEXT("quintarel::TForm1", "cannot be read");
inline constexpr char kStateNotLockable[] = QUINTAREL_TEXT("quintarel::TForm1", "cannot be locked");
inline constexpr char kStateInUse[] =
    QUINTAREL_TEXT("quintarel::TForm1", "in use by another run of the emulated programmer");
inline constexpr char kNoDeviceLine[] = QUINTAREL_TEXT("quintarel::TForm1", "no device line");
inline constexpr char kAtLine[] = QUINTAREL_TEXT("quintarel::TForm1", "line %1: %2");
inline constexpr char kDeviceLineNotOneName[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the device line needs exactly one name");
inline constexpr char kStateOfOtherDevice[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the state belongs to %1, not to %2");
inline constexpr char kByteNotHex[] =
    QUINTAREL_TEXT("quintarel::TForm1", "a byte is not two hexadecimal digits");
inline constexpr char kAddressOutsideFlash[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the address is outside the flash");
inline constexpr char kAddressOutsideEeprom[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the address is outside the eeprom");
inline constexpr char kNotStateLine[] =
    QUINTAREL_TEXT("quintarel::TForm1", "not a line of a chip state");
inline constexpr char kStateLineMissing[] = QUINTAREL_TEXT("quintarel::TForm1", "no %1 line");
inline constexpr char kStateCut[] =
    QUINTAREL_TEXT("quintarel::TForm1", "the file ends before its end line: it was cut short");
inline constexpr char kStateAltered[] = QUINTAREL_TEXT(
    "quintarel::TForm1", "the file does not match its end line: it was cut or changed");

// A transfer the link refused or could not finish for a cause of its own.
inline constexpr char kStrayInput[] = QUINTAREL_TEXT(
    "quintarel::TForm1",
    "The programmer sent bytes that no frame asked for; nothing was taken from them");
inline constexpr char kSettingsNotRestored[] = QUINTAREL_TEXT(
    "quintarel::TForm1",
    "The programmer did not take the SCK and voltage settings again after it was plugged in");

}  // namespace quintarel::operation_text
