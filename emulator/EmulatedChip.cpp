#include "emulator/EmulatedChip.h"

#include <algorithm>

namespace quintarel {
namespace {

using std::chrono::microseconds;

constexpr microseconds kFlashPageTime{4500};
constexpr microseconds kEepromByteTime{9000};
constexpr microseconds kEraseTime{9000};
constexpr microseconds kConfigTime{4500};

// Out of sync the chip's shift register is not aligned with the host's bytes; what comes
// back is not an echo.
constexpr std::array<std::uint8_t, 4> kOutOfSyncReply{0x00, 0x00, 0x00, 0x00};
// With RESET released the chip runs its program and MISO floats high.
constexpr std::array<std::uint8_t, 4> kRunningReply{0xFF, 0xFF, 0xFF, 0xFF};

bool IsProgrammingEnable(const std::array<std::uint8_t, 4>& in) {
  return in[0] == 0xAC && in[1] == 0x53;
}

}  // namespace

EmulatedChip::EmulatedChip(const DeviceEntry& device, Clock& clock)
    : flash(std::size_t(device.flashSize), 0xFF),
      eeprom(std::size_t(device.eepSize), 0xFF),
      signature(device.signature),
      device_(device),
      clock_(clock),
      bits_(ChipConfigBits::Of(device)),
      hasBusyPoll_(DeviceHasBusyPoll(device)),
      pageBuffer_(std::size_t(device.flashPageWords) * 2, 0xFF) {
  lowFuse = DefaultFuseByte(device.lfDefault, bits_.lowUsed);
  highFuse = DefaultFuseByte(device.hfDefault, bits_.highUsed);
  extendedFuse = DefaultFuseByte(device.efDefault, bits_.extendedUsed);
  // Factory oscillator trims: distinct, plausible values for the bytes the chip has.
  constexpr std::array<std::uint8_t, 4> kTrims{0x9A, 0x8C, 0xA3, 0x95};
  calibration.fill(0xFF);
  for (std::size_t i = 0; i < std::min<std::size_t>(device.calCount, 4); ++i) {
    calibration[i] = kTrims[i];
  }
}

void EmulatedChip::SetResetHeld(bool held) {
  if (held && !resetHeld_) {
    // The positive RESET pulse is complete: the chip waits for Programming Enable.
    awaitingEnable_ = true;
    lastByteIn_ = 0x00;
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
  return (lockByte & (bits_.lockBit1 | bits_.lockBit2)) != (bits_.lockBit1 | bits_.lockBit2);
}

bool EmulatedChip::ReadsLocked() const {
  const std::uint8_t lockBits = bits_.lockBit1 | bits_.lockBit2;
  return lockBits != 0 && (lockByte & lockBits) == 0;
}

std::array<std::uint8_t, 4> EmulatedChip::Exchange(const std::array<std::uint8_t, 4>& in) {
  if (!resetHeld_) {
    return kRunningReply;
  }
  if (!inSync_ && awaitingEnable_ && IsProgrammingEnable(in)) {
    awaitingEnable_ = false;  // after a miss only a new RESET pulse gives another chance
    if (!neverSyncs && syncMisses > 0) {
      --syncMisses;
    } else {
      inSync_ = !neverSyncs;
    }
  }
  if (!inSync_) {
    lastByteIn_ = in[3];
    return kOutOfSyncReply;
  }
  const std::array<std::uint8_t, 4> out{lastByteIn_, in[0], in[1], ReadData(in)};
  Execute(in);
  lastByteIn_ = in[3];
  return out;
}

std::uint8_t EmulatedChip::ReadData(const std::array<std::uint8_t, 4>& in) const {
  const int address = in[1] << 8 | in[2];
  switch (in[0]) {
    case 0x30:
      return in[2] < 3 ? signature[in[2]] : 0xFF;
    case 0x38:
      return in[2] < std::min<int>(device_.calCount, 4) ? calibration[in[2]] : 0xFF;
    case 0x50:
      return in[1] == 0x00 ? lowFuse : in[1] == 0x08 ? extendedFuse : in[2];
    case 0x58:
      return in[1] == 0x08 ? highFuse : in[1] == 0x00 ? lockByte : in[2];
    case 0x20:
    case 0x28: {
      if (ReadsLocked() || TaskRunning(Task::FlashPage) || TaskRunning(Task::Erase)) {
        return 0xFF;
      }
      const std::size_t word = std::size_t(address) % (flash.size() / 2);
      return flash[word * 2 + (in[0] == 0x28 ? 1 : 0)];
    }
    case 0xA0:
      if (ReadsLocked() || TaskRunning(Task::EepromByte) || TaskRunning(Task::Erase)) {
        return 0xFF;
      }
      return eeprom[std::size_t(address) % eeprom.size()];
    case 0xF0:
      if (hasBusyPoll_) {
        return staysBusy || Busy() ? 0x01 : 0x00;
      }
      return in[2];
    default:
      return in[2];
  }
}

void EmulatedChip::Execute(const std::array<std::uint8_t, 4>& in) {
  const bool isWrite =
      in[0] == 0xAC || in[0] == 0x40 || in[0] == 0x48 || in[0] == 0x4C || in[0] == 0xC0;
  if (!isWrite || IsProgrammingEnable(in) || Busy()) {
    return;
  }
  const int address = in[1] << 8 | in[2];
  const std::size_t pageWords = pageBuffer_.size() / 2;
  switch (in[0]) {
    case 0xAC:
      if (in[1] == 0x80) {
        EraseChip();
      } else {
        WriteConfig(in[1], in[3]);
      }
      break;
    case 0x40:
    case 0x48:
      pageBuffer_[(in[2] % pageWords) * 2 + (in[0] == 0x48 ? 1 : 0)] = in[3];
      break;
    case 0x4C:
      if (!WritesLocked()) {
        CommitPage(address);
      }
      break;
    case 0xC0:
      if (!WritesLocked()) {
        eeprom[std::size_t(address) % eeprom.size()] = in[3];
        StartTask(Task::EepromByte, kEepromByteTime);
      }
      break;
  }
}

void EmulatedChip::WriteConfig(std::uint8_t which, std::uint8_t value) {
  auto writeFuse = [&](std::uint8_t& fuse, std::uint8_t used, std::uint8_t fixed) {
    if (WritesLocked()) {
      return;
    }
    fuse = std::uint8_t((value & ~fixed) | (fuse & fixed) | ~used);
    StartTask(Task::ConfigByte, kConfigTime);
  };
  switch (which) {
    case 0xA0:
      writeFuse(lowFuse, bits_.lowUsed, bits_.lowFixed);
      break;
    case 0xA8:
      writeFuse(highFuse, bits_.highUsed, bits_.highFixed);
      break;
    case 0xA4:
      writeFuse(extendedFuse, bits_.extendedUsed, bits_.extendedFixed);
      break;
    case 0xE0:
      // Lock bits only go from 1 to 0; a chip erase brings them back.
      lockByte = std::uint8_t(lockByte & (value | ~bits_.lockUsed));
      StartTask(Task::ConfigByte, kConfigTime);
      break;
  }
}

void EmulatedChip::CommitPage(int wordAddress) {
  const std::size_t pageBytes = pageBuffer_.size();
  const std::size_t pages = flash.size() / pageBytes;
  const std::size_t first = (std::size_t(wordAddress) * 2 / pageBytes % pages) * pageBytes;
  // Programming only clears bits; an erase is what sets them again.
  for (std::size_t i = 0; i < pageBytes; ++i) {
    flash[first + i] &= pageBuffer_[i];
  }
  std::fill(pageBuffer_.begin(), pageBuffer_.end(), 0xFF);
  StartTask(Task::FlashPage, kFlashPageTime);
}

void EmulatedChip::EraseChip() {
  std::fill(flash.begin(), flash.end(), 0xFF);
  const std::uint8_t fuses[] = {lowFuse, highFuse, extendedFuse};
  const bool eesave =
      bits_.eesaveMask != 0 && (fuses[int(bits_.eesaveByte)] & bits_.eesaveMask) == 0;
  if (!eesave) {
    std::fill(eeprom.begin(), eeprom.end(), 0xFF);
  }
  lockByte = 0xFF;
  StartTask(Task::Erase, kEraseTime);
}

void EmulatedChip::StartTask(Task task, std::chrono::nanoseconds duration) {
  task_ = task;
  taskEnds_ = clock_.Now() + duration;
}

}  // namespace quintarel
