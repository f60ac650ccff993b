// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quintarel {

// Why a device could not be opened, in words, from the errno of the attempt.
std::string OpenFailureReason(const std::string& path, int error);

// "held by another program", naming that program when /proc shows who has the device open.
std::string HeldPortReason(const std::string& path);

// A reason taken apart again, so that a window can say it in its own language.
struct PortFailure {
  enum class Kind { NoDevice, PermissionRefused, Held, Other };
  Kind kind = Kind::Other;
  std::string group;    // PermissionRefused: the device's group, when known
  std::string program;  // Held: the holder and its process id, when known
  std::string process;
  std::string text;  // the reason as given
};
PortFailure DescribePortFailure(const std::string& reason);

}  // namespace quintarel
