// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// Where Windows lists its serial ports: one value for each, named after the kernel's device
// and holding the port's name (COM3). Windows rebuilds it as devices come and go.
inline constexpr std::string_view kSerialCommKey = "HARDWARE\\DEVICEMAP\\SERIALCOMM";
// The first device of the USB CDC driver (usbser.sys): the programmer, when it is the only
// such device plugged in.
inline constexpr std::string_view kProgrammerDevice = "\\Device\\USBSER000";

// N of \Device\USBSERN, the driver's count of its devices; nothing for any other name.
std::optional<unsigned long> UsbSerialNumber(std::string_view name);

struct RegistryString {
  std::string name;
  std::string data;
};

// The programmer's COM port from the values of kSerialCommKey: kProgrammerDevice's, or when
// that is missing (the first device was unplugged, the programmer came later) the
// lowest-numbered other \Device\USBSER device's; empty when there is none.
std::string ChooseProgrammerPort(const std::vector<RegistryString>& values);

// The name CreateFileW opens a port by: "\\.\COM12" for "COM12", since only COM1 to COM9 are
// known without that prefix. A name that already is a path stays as it is.
std::string WindowsDevicePath(std::string_view port);

// The string values of a registry key, in UTF-8; none when the key cannot be read. For the
// Windows build only (Win32PortLocation.cpp), which takes its default port from them.
enum class RegistryRoot { LocalMachine, CurrentUser };
std::vector<RegistryString> ReadRegistryStrings(RegistryRoot root, std::string_view key);

}  // namespace quintarel
