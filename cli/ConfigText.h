// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "link/FuseOrder.h"

namespace quintarel {

// "LF=E1 HF=D9 EF=FF" and "LB=FF": shell assignments, so that a script can eval them.
std::string FusesText(const FuseBytes& fuses);
std::string LockText(std::uint8_t lock);

}  // namespace quintarel
