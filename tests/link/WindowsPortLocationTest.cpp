// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/WindowsPortLocation.h"

namespace quintarel {
namespace {

TEST(WindowsPortLocation, FirstUsbSerialDeviceElseTheLowestNumberedOne) {
  const struct {
    const char* what;
    std::vector<RegistryString> values;
    std::string port;
  } cases[] = {
      {"the first device",
       {{"\\Device\\Serial0", "COM1"}, {"\\Device\\USBSER000", "COM5"}},
       "COM5"},
      {"the first device before a lower-named other",
       {{"\\Device\\USBSER001", "COM3"}, {"\\Device\\USBSER000", "COM7"}},
       "COM7"},
      {"names in any case", {{"\\device\\usbser000", "COM4"}}, "COM4"},
      {"the lowest by number, not by text",
       {{"\\Device\\USBSER010", "COM9"},
        {"\\Device\\USBSER2", "COM8"},
        {"\\Device\\USBSER003", "COM6"}},
       "COM8"},
      {"an empty first device counts as missing",
       {{"\\Device\\USBSER000", ""}, {"\\Device\\USBSER004", "COM12"}},
       "COM12"},
      {"no USB serial device",
       {{"\\Device\\Serial0", "COM1"}, {"\\Device\\USBSERIAL1", "COM2"}},
       ""},
      {"a name with no number", {{"\\Device\\USBSER", "COM2"}, {"\\Device\\USBSER1x", "COM3"}}, ""},
      {"nothing listed", {}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseProgrammerPort(c.values), c.port) << c.what;
  }
}

TEST(WindowsPortLocation, PortsAreOpenedInTheDeviceNamespace) {
  const struct {
    const char* port;
    const char* path;
  } cases[] = {
      {"COM5", "\\\\.\\COM5"},
      {"COM12", "\\\\.\\COM12"},
      {"\\\\.\\COM3", "\\\\.\\COM3"},
      {"\\Device\\USBSER000", "\\Device\\USBSER000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsDevicePath(c.port), c.path) << c.port;
  }
}

}  // namespace
}  // namespace quintarel
