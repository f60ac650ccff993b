#include "link/PortLocation.h"

#include <cstdlib>

namespace quintarel {

std::string LocatePortName() {
  const char* setting = std::getenv("QUINTAREL_PORT");
  if (setting != nullptr && *setting != '\0') {
    return setting;
  }
  return "/dev/ttyACM0";
}

}  // namespace quintarel
