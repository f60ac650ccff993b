// SPDX-License-Identifier: MIT
#include "operations/ReadTarget.h"

namespace quintarel {

ReadTarget CheckReadTarget(const std::filesystem::path& path) {
  const ReplacementTarget target = ResolveReplacementTarget(path);
  if (target.problem != ReplacementProblem::None) {
    return {ReadTarget::State::Refused, target.problem, target.error};
  }
  if (const int error = FolderRefusalOf(target.path); error != 0) {
    return {ReadTarget::State::Refused, ReplacementProblem::CannotCreate, error};
  }
  return {target.exists ? ReadTarget::State::Exists : ReadTarget::State::Ready};
}

}  // namespace quintarel
