#pragma once

#include <string>

namespace quintarel {

// The programmer's line name: the setting QUINTAREL_PORT (a device path, or "sim:<device name>"
// for the emulated programmer), otherwise the first CDC ACM device.
std::string LocatePortName();

}  // namespace quintarel
