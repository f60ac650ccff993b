// SPDX-License-Identifier: MIT
#include "emulator/EmulatedChip.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "devices/ChipClock.h"

namespace quintarel {
namespace {

using Kind = DecodedInstruction::Kind;

// Out of sync the chip's shift register is not aligned with the host's bytes; what comes
// back is not an echo.
constexpr Instruction kOutOfSyncReply{0x00, 0x00, 0x00, 0x00};
// With RESET released the chip runs its program and MISO floats high.
constexpr Instruction kRunningReply{0xFF, 0xFF, 0xFF, 0xFF};

// A default text of the device table as a byte, bits the chip lacks at 1; 0xFF for a text that
// is not two hexadecimal digits.
std::uint8_t DefaultFuseByte(std::string_view text, std::uint8_t bits) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  if (text.size() != 2 || error != std::errc() || stop != end) {
    return 0xFF;
  }
  return std::uint8_t(value | ~bits);
}

// LB1 and LB2 are the two lowest bits a lock byte has; boot lock bits sit above them.
std::uint8_t MemoryLockBits(std::uint8_t lockBits) {
  const auto lowest = [](std::uint8_t bits) { return std::uint8_t(bits & -bits); };
  const std::uint8_t first = lowest(lockBits);
  return std::uint8_t(first | lowest(std::uint8_t(lockBits & ~first)));
}

}  // namespace

EmulatedChip::EmulatedChip(const DeviceEntry& device, Clock& clock, const EmulatedBoard& board)
    : flash(std::size_t(device.flashSize), 0xFF),
      eeprom(std::size_t(device.eepSize), 0xFF),
      signature(device.signature),
      device_(device),
      programming_(device.programming),
      clock_(clock),
      board_(board),
      memoryLockBits_(MemoryLockBits(programming_.Config(ConfigByte::LB).bits)),
      pageBuffer_(programming_.flashWriting == FlashWriting::Paged
                      ? std::size_t(device.flashPageWords) * 2
                      : 0,
                  0xFF) {
  lowFuse = DefaultFuseByte(device.lfDefault, programming_.Config(ConfigByte::LF).bits);
  highFuse = DefaultFuseByte(device.hfDefault, programming_.Config(ConfigByte::HF).bits);
  extendedFuse = DefaultFuseByte(device.efDefault, programming_.Config(ConfigByte::EF).bits);
  latchedFuses_ = {lowFuse, highFuse, extendedFuse};
  // Factory oscillator trims: distinct, plausible values for the bytes the chip has.
  constexpr std::array<std::uint8_t, 4> kTrims{0x9A, 0x8C, 0xA3, 0x95};
  calibration.fill(0xFF);
  for (std::size_t i = 0; i < std::min<std::size_t>(device.calCount, 4); ++i) {
    calibration[i] = kTrims[i];
  }
}

void EmulatedChip::SetResetHeld(bool held) {
  if (held && !resetHeld_) {
    // The positive RESET pulse is complete: the chip has started on the fuses it has now, its
    // page buffer is empty, and it waits for Programming Enable.
    awaitingEnable_ = true;
    lastByteIn_ = 0x00;
    latchedFuses_ = {lowFuse, highFuse, extendedFuse};
    std::fill(pageBuffer_.begin(), pageBuffer_.end(), 0xFF);
    extendedAddress_ = 0;
  }
  if (!held) {
    inSync_ = false;
    awaitingEnable_ = false;
  }
  resetHeld_ = held;
}

bool EmulatedChip::Busy() const {
  return clock_.Now() < taskEnds_;
}

bool EmulatedChip::TaskRunning(Task task) const {
  return Busy() && task_ == task;
}

bool EmulatedChip::WritesLocked() const {
  return (lockByte & memoryLockBits_) != memoryLockBits_;
}

bool EmulatedChip::ReadsLocked() const {
  return memoryLockBits_ != 0 && (lockByte & memoryLockBits_) == 0;
}

std::uint8_t EmulatedChip::Latched(ConfigByte byte) const {
  return byte == ConfigByte::LB ? 0xFF : latchedFuses_[std::size_t(byte)];
}

bool EmulatedChip::CanEnterProgramming(std::int32_t sckHz) const {
  const KeyFuseBits& keys = programming_.keyBits;
  const auto programmed = [this](const FuseBit& bit) {
    return bit.ProgrammedIn(Latched(bit.byte));
  };
  // RESET as an I/O pin or taken by debugWIRE, or serial programming switched off.
  if (programmed(keys.rstdisbl) || programmed(keys.dwen) ||
      (keys.spien.Exists() && !programmed(keys.spien))) {
    return false;
  }
  const ClockSource source = ClockOf(device_, Latched(ConfigByte::LF), Latched(ConfigByte::HF));
  const std::int32_t systemHz = source.SystemHz(board_.SourceHz(source));
  // SCK high and low must each last more than two clock cycles.
  return systemHz > 0 && sckHz * 4 <= systemHz;
}

EmulatedChip::Reply EmulatedChip::Exchange(const Instruction& in, std::int32_t sckHz) {
  if (!resetHeld_) {
    return {kRunningReply};
  }
  const DecodedInstruction instruction = DecodeInstruction(programming_, in);
  if (!inSync_ && awaitingEnable_ && instruction.kind == Kind::ProgrammingEnable) {
    awaitingEnable_ = false;  // after a miss only a new RESET pulse gives another chance
    if (!neverSyncs && syncMisses > 0) {
      --syncMisses;
    } else {
      inSync_ = !neverSyncs && CanEnterProgramming(sckHz);
    }
  }
  if (!inSync_) {
    lastByteIn_ = in[3];
    return {kOutOfSyncReply};
  }
  const Reply reply{{lastByteIn_, in[0], in[1], ReadData(instruction, in[2])},
                    instruction.kind == Kind::Undefined};
  Execute(instruction);
  lastByteIn_ = in[3];
  return reply;
}

std::size_t EmulatedChip::FlashIndex(std::int32_t word, bool highByte) const {
  return std::size_t(word) % (flash.size() / 2) * 2 + (highByte ? 1 : 0);
}

std::int32_t EmulatedChip::FlashWord(std::int32_t address) const {
  return std::int32_t(extendedAddress_) << 16 | address;
}

std::uint8_t EmulatedChip::ReadData(const DecodedInstruction& instruction,
                                    std::uint8_t echo) const {
  const std::int32_t address = instruction.address;
  switch (instruction.kind) {
    case Kind::ReadSignature:
      return address < 3 ? signature[std::size_t(address)] : 0xFF;
    case Kind::ReadCalibration:
      return address < std::min<int>(device_.calCount, 4) ? calibration[std::size_t(address)]
                                                          : 0xFF;
    case Kind::ReadConfig:
      return ConfigValue(instruction.config);
    case Kind::ReadFlash:
      if (ReadsLocked() || TaskRunning(Task::Flash) || TaskRunning(Task::Erase)) {
        return 0xFF;
      }
      return flash[FlashIndex(FlashWord(address), instruction.highByte)];
    case Kind::ReadEeprom:
      if (ReadsLocked() || TaskRunning(Task::EepromByte) || TaskRunning(Task::Erase)) {
        return 0xFF;
      }
      return eeprom[std::size_t(address) % eeprom.size()];
    case Kind::PollReady:
      return staysBusy || Busy() ? 0x01 : 0x00;
    default:
      // Nothing to read: the byte shifted in before comes back out.
      return echo;
  }
}

void EmulatedChip::Execute(const DecodedInstruction& instruction) {
  // Until the last write is done the chip ignores every load and write.
  if (Busy()) {
    return;
  }
  const WriteTimes& times = programming_.writeTimes;
  switch (instruction.kind) {
    case Kind::ChipErase:
      EraseChip();
      break;
    case Kind::WriteConfig:
      WriteConfig(instruction.config, instruction.data);
      break;
    case Kind::LoadFlashPage: {
      const std::size_t pageWords = pageBuffer_.size() / 2;
      pageBuffer_[std::size_t(instruction.address) % pageWords * 2 +
                  (instruction.highByte ? 1 : 0)] = instruction.data;
      break;
    }
    case Kind::LoadExtendedAddress:
      extendedAddress_ = std::uint8_t(instruction.address);
      break;
    case Kind::WriteFlashPage:
      if (!WritesLocked()) {
        CommitPage(FlashWord(instruction.address));
      }
      break;
    case Kind::WriteFlashByte:
      if (!WritesLocked()) {
        // Programming only clears bits; an erase is what sets them again.
        flash[FlashIndex(instruction.address, instruction.highByte)] &= instruction.data;
        StartTask(Task::Flash, times.flashUs);
      }
      break;
    case Kind::WriteEeprom:
      if (!WritesLocked()) {
        eeprom[std::size_t(instruction.address) % eeprom.size()] = instruction.data;
        StartTask(Task::EepromByte, times.eepromUs);
      }
      break;
    default:
      break;
  }
}

std::uint8_t& EmulatedChip::ConfigRef(ConfigByte byte) {
  switch (byte) {
    case ConfigByte::LF:
      return lowFuse;
    case ConfigByte::HF:
      return highFuse;
    case ConfigByte::EF:
      return extendedFuse;
    case ConfigByte::LB:
      break;
  }
  return lockByte;
}

std::uint8_t EmulatedChip::ConfigValue(ConfigByte byte) const {
  return const_cast<EmulatedChip&>(*this).ConfigRef(byte);
}

void EmulatedChip::WriteConfig(ConfigByte byte, std::uint8_t value) {
  const std::uint8_t bits = programming_.Config(byte).bits;
  std::uint8_t& current = ConfigRef(byte);
  if (byte == ConfigByte::LB) {
    // Lock bits only go from 1 to 0; a chip erase brings them back.
    current = std::uint8_t(current & (value | ~bits));
  } else if (WritesLocked()) {
    return;  // the lock bits hold the fuses too
  } else {
    // Most chips keep SPIEN in serial programming mode; the oldest tiny parts write it too.
    const KeyFuseBits& keys = programming_.keyBits;
    const std::uint8_t fixed = !keys.spienWritable && keys.spien.byte == byte ? keys.spien.mask : 0;
    current = std::uint8_t((value & ~fixed) | (current & fixed) | ~bits);
  }
  StartTask(Task::ConfigByte, programming_.writeTimes.configUs);
}

void EmulatedChip::CommitPage(std::int32_t wordAddress) {
  const std::size_t pageBytes = pageBuffer_.size();
  const std::size_t pages = flash.size() / pageBytes;
  const std::size_t first = (std::size_t(wordAddress) * 2 / pageBytes % pages) * pageBytes;
  // Programming only clears bits; an erase is what sets them again.
  for (std::size_t i = 0; i < pageBytes; ++i) {
    flash[first + i] &= pageBuffer_[i];
  }
  std::fill(pageBuffer_.begin(), pageBuffer_.end(), 0xFF);
  StartTask(Task::Flash, programming_.writeTimes.flashUs);
}

void EmulatedChip::EraseChip() {
  std::fill(flash.begin(), flash.end(), 0xFF);
  // Unlike the other fuses, EESAVE counts as soon as it is written.
  const FuseBit& eesave = programming_.keyBits.eesave;
  if (!eesave.ProgrammedIn(ConfigValue(eesave.byte))) {
    std::fill(eeprom.begin(), eeprom.end(), 0xFF);
  }
  lockByte = 0xFF;
  StartTask(Task::Erase, programming_.writeTimes.eraseUs);
}

void EmulatedChip::StartTask(Task task, std::int32_t microseconds) {
  task_ = task;
  taskEnds_ = clock_.Now() + std::chrono::microseconds(microseconds);
}

}  // namespace quintarel
