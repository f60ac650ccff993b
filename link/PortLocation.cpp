// SPDX-License-Identifier: MIT
#include "link/PortLocation.h"

namespace quintarel {

std::string PortNameFromSetting(const char* setting) {
  if (!PortLeftToFinder(setting)) {
    return setting;
  }
  return DefaultPortName();
}

bool PortLeftToFinder(const char* setting) {
  return setting == nullptr || *setting == '\0';
}

}  // namespace quintarel
