// SPDX-License-Identifier: MIT
#include "link/PortHolder.h"

namespace quintarel {

// A COM port has no group, and which process holds it is known only to a program with the
// rights to walk every process's handles.

std::string PortGroup(const std::string&) {
  return {};
}

std::optional<PortHolder> FindPortHolder(const std::string&) {
  return std::nullopt;
}

}  // namespace quintarel
