#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "devices/DeviceTable.h"
#include "link/Clock.h"

namespace quintarel {

// An AVR chip in serial programming mode, built from a device table entry and behaving as
// the data sheets say: sync after a RESET pulse, echoes, paged flash, EEPROM, fuses, lock
// bits, chip erase and busy times on the clock.
class EmulatedChip {
 public:
  EmulatedChip(const DeviceEntry& device, Clock& clock);

  // RESET held low (break cleared) or released (break set).
  void SetResetHeld(bool held);
  // Shifts one four-byte instruction in and returns the four bytes shifted out.
  std::array<std::uint8_t, 4> Exchange(const std::array<std::uint8_t, 4>& in);

  const DeviceEntry& Device() const { return device_; }

  // State, for tests and for the state file of the command-line tool.
  std::vector<std::uint8_t> flash;
  std::vector<std::uint8_t> eeprom;
  std::uint8_t lowFuse, highFuse, extendedFuse, lockByte = 0xFF;
  std::array<std::uint8_t, 4> calibration{};

  // Fault switches.
  bool neverSyncs = false;  // Programming Enable never echoes 0x53
  bool staysBusy = false;   // the busy poll always reads busy
  std::array<std::uint8_t, 3> signature;  // the device's, unless a test replaces it

 private:
  const DeviceEntry& device_;
  Clock& clock_;
  // Internal state (sync, page buffer, busy-until, previous byte) is the implementer's.
};

}  // namespace quintarel
