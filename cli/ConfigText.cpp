// SPDX-License-Identifier: MIT
#include "cli/ConfigText.h"

#include "operations/HexText.h"

namespace quintarel {

std::string FusesText(const FuseBytes& fuses) {
  return "LF=" + HexByteText(fuses.low) + " HF=" + HexByteText(fuses.high) +
         " EF=" + HexByteText(fuses.extended);
}

std::string LockText(std::uint8_t lock) {
  return "LB=" + HexByteText(lock);
}

}  // namespace quintarel
