#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "link/SerialLine.h"

namespace quintarel {

// The one record through which everything reaches the programmer.
struct ProgrammerPort {
  std::unique_ptr<SerialLine> handle;  // the port, or none
  bool openedOnDemand = false;         // set exactly while handle is set
  std::array<std::uint8_t, 4> frame{};  // every frame is built here and its reply lands here
};

}  // namespace quintarel
