// SPDX-License-Identifier: MIT
#include "link/PortFailureReason.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "link/PortHolder.h"

namespace quintarel {
namespace {

constexpr std::string_view kNoDevice = "no such device";
constexpr std::string_view kRefused = "permission refused";
constexpr std::string_view kGroupBefore = " (the device belongs to group ";
constexpr std::string_view kGroupAfter = "; join that group and log in again)";
constexpr std::string_view kHeld = "held by another program";
constexpr std::string_view kProcessBefore = ", process ";

std::string PermissionReason(const std::string& path) {
  if (const std::string group = PortGroup(path); !group.empty()) {
    return std::string(kRefused) + std::string(kGroupBefore) + group + std::string(kGroupAfter);
  }
  return std::string(kRefused);
}

// X when text is before + X + after, otherwise empty.
std::string Enclosed(std::string_view text, std::string_view before, std::string_view after) {
  if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after)) {
    return {};
  }
  return std::string(text.substr(before.size(), text.size() - before.size() - after.size()));
}

}  // namespace

std::string OpenFailureReason(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return std::string(kNoDevice);
    case EACCES:
    case EPERM:
      return PermissionReason(path);
    case EBUSY:
      return HeldPortReason(path);
    default:
      return std::strerror(error);
  }
}

std::string HeldPortReason(const std::string& path) {
  const std::optional<PortHolder> holder = FindPortHolder(path);
  if (!holder) {
    return std::string(kHeld);
  }
  return std::string(kHeld) + " (" + holder->program + std::string(kProcessBefore) + holder->pid +
         ")";
}

PortFailure DescribePortFailure(const std::string& reason) {
  PortFailure failure;
  failure.text = reason;
  const std::string_view text = reason;
  if (text == kNoDevice) {
    failure.kind = PortFailure::Kind::NoDevice;
  } else if (text.starts_with(kRefused)) {
    failure.kind = PortFailure::Kind::PermissionRefused;
    failure.group = Enclosed(text.substr(kRefused.size()), kGroupBefore, kGroupAfter);
  } else if (text.starts_with(kHeld)) {
    failure.kind = PortFailure::Kind::Held;
    const std::string holder = Enclosed(text.substr(kHeld.size()), " (", ")");
    if (const std::size_t at = holder.rfind(kProcessBefore); at != std::string::npos) {
      failure.program = holder.substr(0, at);
      failure.process = holder.substr(at + kProcessBefore.size());
    }
  }
  return failure;
}

}  // namespace quintarel
