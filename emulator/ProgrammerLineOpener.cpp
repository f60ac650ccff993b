#include "emulator/ProgrammerLineOpener.h"

#include "devices/DeviceTable.h"

namespace quintarel {

std::optional<EmulatorPortName> ParseEmulatorPortName(std::string_view name) {
  constexpr std::string_view kPrefix = "sim:";
  if (!name.starts_with(kPrefix)) {
    return std::nullopt;
  }
  name.remove_prefix(kPrefix.size());
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) {
    return EmulatorPortName{std::string(name), {}};
  }
  return EmulatorPortName{std::string(name.substr(0, colon)), std::string(name.substr(colon + 1))};
}

ProgrammerLineOpener::ProgrammerLineOpener(Clock& clock) : clock_(clock), devicePaths_(posix_) {}

ProgrammerLineOpener::ProgrammerLineOpener(Clock& clock, LineOpener& devicePaths)
    : clock_(clock), devicePaths_(devicePaths) {}

std::unique_ptr<SerialLine> ProgrammerLineOpener::Open(const std::string& name,
                                                       std::string& reason) {
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(name);
  if (!emulator) {
    return devicePaths_.Open(name, reason);
  }
  if (programmer_ == nullptr) {
    const DeviceEntry* device = nullptr;
    if (emulator->device != "none") {
      device = FindDeviceByName(emulator->device);
      if (device == nullptr) {
        reason = "no emulated device named \"" + emulator->device + "\"";
        return nullptr;
      }
    }
    programmer_ = std::make_unique<EmulatedProgrammer>(clock_, device);
    emulatorName_ = name;
  } else if (name != emulatorName_) {
    reason = "the emulated programmer of this run is " + emulatorName_;
    return nullptr;
  }
  return programmer_->Open(name, reason);
}

}  // namespace quintarel
