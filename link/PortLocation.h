// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// Where the programmer is on Linux when nothing else is named: the first CDC ACM device.
inline constexpr std::string_view kDefaultPortName = "/dev/ttyACM0";

// Where the programmer is on this system when nothing else is named: kDefaultPortName, or on
// Windows the COM port that the registry gives the USB CDC driver's device
// (WindowsPortLocation.h).
std::string DefaultPortName();

// The programmer's line name from the port setting (QUINTAREL_PORT, which the front ends
// read once): a device path or COM port, or "sim:<device name>" for the emulated programmer;
// the system's default when the setting is absent or empty.
std::string PortNameFromSetting(const char* setting);

}  // namespace quintarel
