// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace quintarel {

// What the system tells of a device that would not open, for the failure to name. Windows
// tells neither to an ordinary program, so there both come back empty.

// The group the device belongs to; empty when unknown.
std::string PortGroup(const std::string& path);

struct PortHolder {
  std::string program;
  std::string pid;
};
// The first process that has the device open.
std::optional<PortHolder> FindPortHolder(const std::string& path);

}  // namespace quintarel
