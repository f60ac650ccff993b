#include "link/FuseOrder.h"

#include "link/ChipBytes.h"
#include "link/ResultCodes.h"

namespace quintarel {

FuseBytes FusesFromReadOrder(const std::array<std::uint8_t, 3>& read) {
  return {.high = read[0], .low = read[1], .extended = read[2]};
}

std::array<std::uint8_t, 3> FusesInWriteOrder(const FuseBytes& fuses) {
  return {fuses.low, fuses.high, fuses.extended};
}

int WriteFusesAndReadBack(ProgrammerLink& link, const FuseBytes& fuses, FuseBytes& readBack) {
  if (WriteFuseBytes(link, FusesInWriteOrder(fuses)) != kDone) {
    return kTransferFailed;
  }
  std::array<std::uint8_t, 3> read{};
  if (ReadFuseBytes(link, read) != kDone) {
    return kTransferFailed;
  }
  readBack = FusesFromReadOrder(read);
  return kDone;
}

int WriteLockAndReadBack(ProgrammerLink& link, std::uint8_t lock, std::uint8_t& readBack) {
  if (WriteLockByte(link, lock) != kDone) {
    return kTransferFailed;
  }
  return ReadLockByte(link, readBack);
}

}  // namespace quintarel
