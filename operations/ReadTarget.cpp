// SPDX-License-Identifier: MIT
#include "operations/ReadTarget.h"

#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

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

bool NamesStandardOutput(const std::filesystem::path& path) {
#ifdef _WIN32
  // Windows names its standard output by no path.
  static_cast<void>(path);
  return false;
#else
  struct stat named {};
  struct stat output {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
         named.st_dev == output.st_dev && named.st_ino == output.st_ino;
#endif
}

}  // namespace quintarel
