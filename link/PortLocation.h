// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// Where the programmer is on Linux when nothing else is named and no USB CDC ACM device is
// found: the first CDC ACM device.
inline constexpr std::string_view kDefaultPortName = "/dev/ttyACM0";

// The port tried when the port finder finds no programmer (PortFinder.h), so that the failure
// to open it names what is missing: kDefaultPortName, on Windows the USB CDC driver's first
// device (kProgrammerDevice).
std::string MissingProgrammerPortName();

// Where the programmer is on this system when nothing else is named: the first USB CDC ACM
// device that the system's port finder lists, else kDefaultPortName; on Windows the COM port
// that the registry gives the USB CDC driver's device (WindowsPortLocation.h).
std::string DefaultPortName();

// The programmer's line name from the port setting (QUINTAREL_PORT, which the front ends
// read once): a device path or COM port, or "sim:<device name>" for the emulated programmer;
// the system's default when the setting is absent or empty.
std::string PortNameFromSetting(const char* setting);

// Whether the setting names no port, so that the port finder is asked at every opening.
bool PortLeftToFinder(const char* setting);

}  // namespace quintarel
