#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// Where the programmer is when nothing else is named: the first CDC ACM device.
inline constexpr std::string_view kDefaultPortName = "/dev/ttyACM0";

// The programmer's line name from the port setting (QUINTAREL_PORT, which the front ends
// read once): a device path, or "sim:<device name>" for the emulated programmer; the default
// when the setting is absent or empty.
std::string PortNameFromSetting(const char* setting);

}  // namespace quintarel
