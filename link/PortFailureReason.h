// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "link/OpenFailure.h"

namespace quintarel {

// Why a device could not be opened, from the errno of the attempt: the device's group for a
// refusal, the holder for a device in use, as far as the system tells them.
OpenFailure PortOpenFailure(const std::string& path, int error);

// Held by another program, naming that program when /proc shows who has the device open.
OpenFailure HeldPortFailure(const std::string& path);

}  // namespace quintarel
