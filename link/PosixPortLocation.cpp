// SPDX-License-Identifier: MIT
#include "link/PortLocation.h"

namespace quintarel {

std::string DefaultPortName() {
  return std::string(kDefaultPortName);
}

}  // namespace quintarel
