// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace quintarel {

// Why a line could not be opened, as its opener found it. Its words are made once, by the front
// ends' texts in operations/; nothing here is ever read back out of a text.
struct OpenFailure {
  enum class Cause {
    Unexplained,           // the opener gave no cause
    NoDevice,              // the device is not there
    PermissionRefused,     // detail: the device's group, when known
    Held,                  // detail, detail2: the holding program and its process id, when known
    NotSerialLine,         // it opened, but is no serial line: a file, /dev/null, a pipe
    ControllingTerminal,   // the terminal this program runs in (/dev/tty or its own name)
    PseudoTerminalMaster,  // the master side of a pseudo-terminal (/dev/ptmx)
    System,                // error: the errno, for which there are no words of ours
    SystemWords,           // detail: the system's own words for an error no errno names
    // The emulated programmer's name: "sim:DEVICE,OPTIONS:STATE".
    NoEmulatedDevice,         // detail: the name given
    BoardOptionsWithoutChip,  // "sim:none" with board options
    StateFileWithoutChip,     // "sim:none" with a state file
    OtherEmulatorName,        // detail: the "sim:" name this run's programmer was made for
    BoardOptionMissing,       // a comma with nothing after it
    UnknownBoardOption,       // detail: the option
    BoardOptionTwice,         // detail: the option's name
    NotAFrequency,            // detail: the value
    CrystalAndClock,          // both XTAL1 sources at once
    // The emulated chip's state file (file is set).
    NotRegularFile,
    StateTooLarge,
    StateUnreadable,
    StateNotLockable,
    StateInUse,            // another run holds it
    NoDeviceLine,          // the state names no device
    DeviceLineNotOneName,  // at line
    StateOfOtherDevice,    // at line; detail: the device the state names, detail2: the chip's
    ByteNotHex,            // at line
    AddressOutsideFlash,   // at line
    AddressOutsideEeprom,  // at line
    NotStateLine,          // at line
    StateLineMissing,      // detail: the key of the line that a whole state holds
    StateCut,              // the file ends before its end line
    StateAltered,          // the end line does not match the lines before it
  };
  OpenFailure() = default;
  explicit OpenFailure(Cause why, std::string quoted = {}, std::string quotedToo = {})
      : cause(why), detail(std::move(quoted)), detail2(std::move(quotedToo)) {}
  // A failure of the file at path; errorNumber the errno of a System cause.
  static OpenFailure OfFile(std::string path, Cause why, int errorNumber = 0) {
    OpenFailure failure(why);
    failure.error = errorNumber;
    failure.file = std::move(path);
    return failure;
  }
  static OpenFailure SystemError(int errorNumber) {
    OpenFailure failure(Cause::System);
    failure.error = errorNumber;
    return failure;
  }

  Cause cause = Cause::Unexplained;
  int error = 0;         // System: the errno
  std::string detail;    // a name or value the text quotes
  std::string detail2;   // a second one, where the cause says so
  std::string file;      // the file the failure is of, when it is not the port
  std::size_t line = 0;  // the file's line at fault; 0 for none
};

}  // namespace quintarel
