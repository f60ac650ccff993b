// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

#include "link/OpenFailure.h"
#include "operations/LinkFailureText.h"

namespace quintarel {

// An opening's failure as the command line says it, for expectations and for a test's output.
inline std::string Said(const OpenFailure& failure) {
  return OpenFailureText(failure, OpenFailureWording::Reason);
}

inline std::ostream& operator<<(std::ostream& out, const OpenFailure& failure) {
  return out << Said(failure);
}

}  // namespace quintarel
