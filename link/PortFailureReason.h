#pragma once

#include <string>

namespace quintarel {

// Why a device could not be opened, in words, from the errno of the attempt.
std::string OpenFailureReason(const std::string& path, int error);

// "held by another program", naming that program when /proc shows who has the device open.
std::string HeldPortReason(const std::string& path);

}  // namespace quintarel
