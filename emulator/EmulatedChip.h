// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedBoard.h"
#include "link/Clock.h"
#include "link/Instructions.h"

namespace quintarel {

// An AVR chip in serial programming mode, built from a device table entry and behaving as its
// data sheet says: sync after a RESET pulse when its fuses and clock allow, only the
// instructions it has, paged or byte-wise flash, EEPROM, fuses that count from the next reset,
// lock bits, chip erase and its own busy times on the clock.
class EmulatedChip {
 public:
  // What the chip shifts out for one instruction.
  struct Reply {
    Instruction bytes;
    bool undefined = false;  // the chip has no such instruction and changed nothing
  };

  EmulatedChip(const DeviceEntry& device, Clock& clock, const EmulatedBoard& board = {});

  // RESET held low (break cleared) or released (break set).
  void SetResetHeld(bool held);
  // Shifts one instruction in on an SCK of sckHz and returns what is shifted out.
  Reply Exchange(const Instruction& in, std::int32_t sckHz);

  const DeviceEntry& Device() const { return device_; }
  // Whether a write issued now would be ignored because the last one is still running.
  bool Busy() const;

  // State, for tests and for the state file of the command-line tool. Fuse and lock bytes
  // hold 1 in every bit the device does not have.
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
  enum class Task { None, Flash, EepromByte, Erase, ConfigByte };

  bool CanEnterProgramming(std::int32_t sckHz) const;
  std::uint8_t ReadData(const DecodedInstruction& instruction, std::uint8_t echo) const;
  void Execute(const DecodedInstruction& instruction);
  void WriteConfig(ConfigByte byte, std::uint8_t value);
  void CommitPage(std::int32_t wordAddress);
  void EraseChip();
  void StartTask(Task task, std::int32_t microseconds);
  bool TaskRunning(Task task) const;
  bool WritesLocked() const;
  bool ReadsLocked() const;
  std::size_t FlashIndex(std::int32_t word, bool highByte) const;
  std::int32_t FlashWord(std::int32_t address) const;
  std::uint8_t& ConfigRef(ConfigByte byte);
  std::uint8_t ConfigValue(ConfigByte byte) const;
  std::uint8_t Latched(ConfigByte byte) const;

  const DeviceEntry& device_;
  const ChipProgramming& programming_;
  Clock& clock_;
  EmulatedBoard board_;
  std::uint8_t memoryLockBits_;  // LB1 and LB2

  bool resetHeld_ = true;
  bool awaitingEnable_ = false;  // a RESET pulse happened and no Programming Enable yet
  bool inSync_ = false;
  std::uint8_t lastByteIn_ = 0x00;
  // The fuses the chip runs by (low, high, extended): read when it starts, at power-up and at
  // every reset, so that a fuse written since changes nothing yet.
  std::array<std::uint8_t, 3> latchedFuses_;
  std::vector<std::uint8_t> pageBuffer_;  // empty on byte-wise chips
  // Load Extended Address's bank, bits 23..16 of the flash word addresses read and committed;
  // 0 after every reset (ours: the data sheets say only that it is kept until sent again).
  std::uint8_t extendedAddress_ = 0;
  Task task_ = Task::None;
  std::chrono::nanoseconds taskEnds_{};
};

}  // namespace quintarel
