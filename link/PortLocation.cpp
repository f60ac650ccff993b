// SPDX-License-Identifier: MIT
#include "link/PortLocation.h"

namespace quintarel {

std::string PortNameFromSetting(const char* setting) {
  if (setting != nullptr && *setting != '\0') {
    return setting;
  }
  return DefaultPortName();
}

}  // namespace quintarel
