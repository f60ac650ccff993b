// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "link/PortFinder.h"

namespace quintarel {

// A made-up device tree, so that what the finder chooses and lists is tested without devices.
class FakePortFinder final : public PortFinder {
 public:
  FakePortFinder() = default;
  explicit FakePortFinder(std::vector<SerialDevice> listed) : devices(std::move(listed)) {}

  std::vector<SerialDevice> Devices() override { return devices; }
  std::optional<PortHolder> Holder(const std::string& path) override {
    const auto found = holders.find(path);
    return found != holders.end() ? std::optional<PortHolder>(found->second) : std::nullopt;
  }

  std::vector<SerialDevice> devices;
  std::map<std::string, PortHolder> holders;  // by device path
};

// /dev/ttyACMn on the CDC ACM driver (major 166), as udev lists a programmer with that serial
// number.
inline SerialDevice AcmDevice(std::uint32_t n, const std::string& serial) {
  return {.path = "/dev/ttyACM" + std::to_string(n),
          .byIdPath = "/dev/serial/by-id/usb-Quintarel_ISP_" + serial + "-if00",
          .driver = "cdc_acm",
          .number = std::uint64_t{166} << 32 | n,
          .usbIds = UsbIds{.vendor = 0x1209, .product = 0x0001},
          .serialNumber = serial};
}

// /dev/ttyUSBn of a USB-serial converter (major 188).
inline SerialDevice ConverterDevice(std::uint32_t n) {
  return {.path = "/dev/ttyUSB" + std::to_string(n),
          .byIdPath = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
          .driver = "ftdi_sio",
          .number = std::uint64_t{188} << 32 | n,
          .usbIds = UsbIds{.vendor = 0x0403, .product = 0x6001},
          .serialNumber = "A50285BI"};
}

}  // namespace quintarel
