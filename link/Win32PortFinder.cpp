// SPDX-License-Identifier: MIT
#include "link/PortFinder.h"
#include "link/WindowsPortLocation.h"

namespace quintarel {
namespace {

// The USB CDC driver's devices as the registry lists them: their COM ports, numbered as the
// driver counts them. The registry tells neither by-id names nor USB IDs.
class RegistryPortFinder final : public PortFinder {
 public:
  std::vector<SerialDevice> Devices() override {
    std::vector<SerialDevice> devices;
    for (const RegistryString& value :
         ReadRegistryStrings(RegistryRoot::LocalMachine, kSerialCommKey)) {
      const std::optional<unsigned long> number = UsbSerialNumber(value.name);
      if (number && !value.data.empty()) {
        devices.push_back({.path = value.data,
                           .byIdPath = {},
                           .driver = "usbser",
                           .number = *number,
                           .usbIds = std::nullopt,
                           .serialNumber = {}});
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
  static RegistryPortFinder finder;
  return finder;
}

}  // namespace quintarel
