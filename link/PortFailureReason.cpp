// SPDX-License-Identifier: MIT
#include "link/PortFailureReason.h"

#include <cerrno>
#include <optional>

#include "link/PortHolder.h"

namespace quintarel {

OpenFailure PortOpenFailure(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return OpenFailure(OpenFailure::Cause::NoDevice);
    case EACCES:
    case EPERM:
      return OpenFailure(OpenFailure::Cause::PermissionRefused, PortGroup(path));
    case EBUSY:
      return HeldPortFailure(path);
    default:
      return OpenFailure::SystemError(error);
  }
}

OpenFailure HeldPortFailure(const std::string& path) {
  OpenFailure failure(OpenFailure::Cause::Held);
  if (const std::optional<PortHolder> holder = FindPortHolder(path)) {
    failure.detail = holder->program;
    failure.detail2 = holder->pid;
  }
  return failure;
}

}  // namespace quintarel
