// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/PortHolder.h"

namespace quintarel {

// Where the programmer is when no port is named: the programmer is a USB CDC ACM device, so the
// candidates are the serial devices bound to the USB CDC ACM driver (cdc_acm on Linux: the
// /dev/ttyACM* devices; usbser.sys on Windows), first the one the kernel numbered lowest
// (ttyACM0, ttyACM1, ..., ttyACM10), since that is the one a user calls "the first USB serial
// device". USB-serial converters (/dev/ttyUSB*: FTDI, CH340, CP210x) are no candidates at all:
// they are never this programmer, and opening one would toggle the reset line of whatever
// board hangs on it. A held candidate stays where it is in the order: skipping it would
// quietly pick another device, while opening it says who holds it.

struct UsbIds {
  std::uint16_t vendor = 0;
  std::uint16_t product = 0;
};

// A serial device as the system lists it, before it is judged a candidate.
struct SerialDevice {
  std::string path;              // the name it is opened by: /dev/ttyACM0, or COM3 on Windows
  std::string byIdPath;          // its /dev/serial/by-id link; empty when the system made none
  std::string driver;            // the driver of the USB interface it belongs to; empty without one
  std::uint64_t number = 0;      // the kernel's device number (major, minor), or USBSER's N
  std::optional<UsbIds> usbIds;  // none where the system does not tell them (Windows)
  std::string serialNumber;      // the USB device's; empty when it has none
};

// Where the serial devices come from: the system's device list (udev on Linux, the registry on
// Windows), or in tests a made-up one.
class PortFinder {
 public:
  virtual ~PortFinder() = default;
  // Every serial device, in any order; none when the system cannot tell.
  virtual std::vector<SerialDevice> Devices() = 0;
  // The first process that has the device open, where the system tells.
  virtual std::optional<PortHolder> Holder(const std::string& path) = 0;
};

// The finder of the system the program runs on.
PortFinder& SystemPortFinder();

// The finder's candidates, the one to use first.
std::vector<SerialDevice> ProgrammerCandidates(PortFinder& finder);

// The port to open when none is named, and what the finder found on the way.
struct PortChoice {
  std::string portName;  // the first candidate's path; MissingProgrammerPortName() without one
  std::string byIdPath;  // the chosen candidate's
  std::size_t found = 0;
};
PortChoice ChoosePort(PortFinder& finder);

}  // namespace quintarel
