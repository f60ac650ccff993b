#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "devices/DeviceTable.h"
#include "emulator/ChipConfigBits.h"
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
  // Whether the chip answers Poll RDY/BSY; the others echo the poll frame.
  bool HasBusyPoll() const { return hasBusyPoll_; }
  // Whether a write issued now would be ignored because the last one is still running.
  bool Busy() const;

  // State, for tests and for the state file of the command-line tool. Fuse and lock bytes
  // hold 1 in every bit the device does not use.
  std::vector<std::uint8_t> flash;
  std::vector<std::uint8_t> eeprom;
  std::uint8_t lowFuse, highFuse, extendedFuse, lockByte = 0xFF;
  std::array<std::uint8_t, 4> calibration{};

  // Fault switches.
  bool neverSyncs = false;  // Programming Enable never echoes 0x53
  bool staysBusy = false;   // the busy poll always reads busy
  int syncMisses = 0;       // the next that many Programming Enables after a reset miss the echo
  std::array<std::uint8_t, 3> signature;  // the device's, unless a test replaces it

 private:
  enum class Task { None, FlashPage, EepromByte, Erase, ConfigByte };

  std::uint8_t ReadData(const std::array<std::uint8_t, 4>& in) const;
  void Execute(const std::array<std::uint8_t, 4>& in);
  void WriteConfig(std::uint8_t which, std::uint8_t value);
  void CommitPage(int wordAddress);
  void EraseChip();
  void StartTask(Task task, std::chrono::nanoseconds duration);
  bool TaskRunning(Task task) const;
  bool WritesLocked() const;
  bool ReadsLocked() const;

  const DeviceEntry& device_;
  Clock& clock_;
  ChipConfigBits bits_;
  bool hasBusyPoll_;

  bool resetHeld_ = true;
  bool awaitingEnable_ = false;  // a RESET pulse happened and no Programming Enable yet
  bool inSync_ = false;
  std::uint8_t lastByteIn_ = 0x00;
  std::vector<std::uint8_t> pageBuffer_;
  Task task_ = Task::None;
  std::chrono::nanoseconds taskEnds_{};
};

}  // namespace quintarel
