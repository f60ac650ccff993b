// SPDX-License-Identifier: MIT
#include "operations/IdentityOperations.h"

#include <algorithm>

#include "link/ChipBytes.h"
#include "link/ProgrammingMode.h"

namespace quintarel {

SignatureRead ReadChipSignature(ProgrammerLink& link) {
  SignatureRead read;
  read.link = EnterProgramming(link);
  if (read.link == kDone) {
    read.link = ReadSignatureBytes(link, read.signature);
  }
  return read;
}

CalibrationRead ReadChipCalibration(ProgrammerLink& link, std::uint8_t count) {
  CalibrationRead read;
  read.count = std::min<std::uint8_t>(count, std::uint8_t(read.bytes.size()));
  read.link = EnterProgramming(link);
  if (read.link == kDone) {
    read.link = ReadCalibration(link, read.count, read.bytes);
  }
  return read;
}

}  // namespace quintarel
