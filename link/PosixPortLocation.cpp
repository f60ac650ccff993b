// SPDX-License-Identifier: MIT
#include "link/PortFinder.h"
#include "link/PortLocation.h"

namespace quintarel {

std::string MissingProgrammerPortName() {
  return std::string(kDefaultPortName);
}

std::string DefaultPortName() {
  return ChoosePort(SystemPortFinder()).portName;
}

}  // namespace quintarel
