// SPDX-License-Identifier: MIT
#include "operations/ChipIdentity.h"

#include <algorithm>

namespace quintarel {

ChipIdentity IdentifyChip(const std::array<std::uint8_t, 3>& signature,
                          std::span<const std::string_view> offered) {
  if (signature[0] != kAtmelMaker) {
    return {};
  }
  const DeviceEntry* device = FindDeviceBySignature(signature[0], signature[1], signature[2]);
  const bool isOffered =
      device != nullptr &&
      (offered.empty() || std::find(offered.begin(), offered.end(), device->name) != offered.end());
  if (!isOffered) {
    return {ChipIdentity::Outcome::NotInTable};
  }
  return {ChipIdentity::Outcome::Found, device};
}

}  // namespace quintarel
