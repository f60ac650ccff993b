// SPDX-License-Identifier: MIT
#include <libudev.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <memory>
#include <string_view>

#include "link/PortFinder.h"

namespace quintarel {
namespace {

constexpr std::string_view kByIdFolder = "/dev/serial/by-id/";

struct UdevFree {
  void operator()(udev* context) const { udev_unref(context); }
  void operator()(udev_enumerate* list) const { udev_enumerate_unref(list); }
  void operator()(udev_device* device) const { udev_device_unref(device); }
};
template <typename T>
using Udev = std::unique_ptr<T, UdevFree>;

std::string Text(const char* text) {
  return text != nullptr ? std::string(text) : std::string();
}

// idVendor and idProduct: four hexadecimal digits.
std::optional<std::uint16_t> UsbId(udev_device* usbDevice, const char* attribute) {
  const std::string text = Text(udev_device_get_sysattr_value(usbDevice, attribute));
  std::uint16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::string ByIdPath(udev_device* device) {
  udev_list_entry* link = nullptr;
  udev_list_entry_foreach(link, udev_device_get_devlinks_list_entry(device)) {
    const std::string path = Text(udev_list_entry_get_name(link));
    if (path.starts_with(kByIdFolder)) {
      return path;
    }
  }
  return {};
}

SerialDevice Describe(udev_device* device) {
  const dev_t number = udev_device_get_devnum(device);
  SerialDevice described{.path = Text(udev_device_get_devnode(device)),
                         .byIdPath = ByIdPath(device),
                         .driver = {},
                         .number = std::uint64_t(major(number)) << 32 | minor(number),
                         .usbIds = std::nullopt,
                         .serialNumber = {}};
  // The parents belong to the device: they are not freed on their own.
  if (udev_device* usbInterface =
          udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_interface")) {
    described.driver = Text(udev_device_get_driver(usbInterface));
  }
  if (udev_device* usbDevice =
          udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device")) {
    const std::optional<std::uint16_t> vendor = UsbId(usbDevice, "idVendor");
    const std::optional<std::uint16_t> product = UsbId(usbDevice, "idProduct");
    if (vendor && product) {
      described.usbIds = UsbIds{.vendor = *vendor, .product = *product};
    }
    described.serialNumber = Text(udev_device_get_sysattr_value(usbDevice, "serial"));
  }
  return described;
}

// The tty devices in sysfs, as udev describes them; udev's daemon need not run, only its
// by-id links are then missing.
class UdevPortFinder final : public PortFinder {
 public:
  std::vector<SerialDevice> Devices() override {
    std::vector<SerialDevice> devices;
    const Udev<udev> context(udev_new());
    if (!context) {
      return devices;
    }
    const Udev<udev_enumerate> list(udev_enumerate_new(context.get()));
    if (!list || udev_enumerate_add_match_subsystem(list.get(), "tty") < 0 ||
        udev_enumerate_scan_devices(list.get()) < 0) {
      return devices;
    }
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(list.get())) {
      // A device that went away since the scan is simply not listed.
      const Udev<udev_device> device(
          udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
      if (device && udev_device_get_devnode(device.get()) != nullptr) {
        devices.push_back(Describe(device.get()));
      }
    }
    return devices;
  }

  std::optional<PortHolder> Holder(const std::string& path) override {
    return FindPortHolder(path);
  }
};

}  // namespace

PortFinder& SystemPortFinder() {
  static UdevPortFinder finder;
  return finder;
}

}  // namespace quintarel
