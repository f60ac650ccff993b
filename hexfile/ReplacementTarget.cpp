// SPDX-License-Identifier: MIT
#include "hexfile/ReplacementTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quintarel {
namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

ReplacementTarget Refused(ReplacementProblem problem, int error) {
  return {.problem = problem, .error = error};
}

}  // namespace

ReplacementTarget ResolveReplacementTarget(const std::filesystem::path& named) {
  if (!named.has_filename()) {
    return Refused(ReplacementProblem::CannotCreate, ENOENT);
  }
  struct stat followed {};
  const bool exists = ::stat(named.c_str(), &followed) == 0;
  if (!exists && errno != ENOENT) {
    return Refused(ReplacementProblem::CannotCreate, errno);
  }
  if (exists && !S_ISREG(followed.st_mode)) {
    return Refused(ReplacementProblem::NotRegularFile, 0);
  }
  // The kernel follows the links for stat but names no final path, so they are read by hand.
  std::filesystem::path path = named;
  for (int links = 0;; ++links) {
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
      if (errno == ENOENT && !exists) {
        break;
      }
      return Refused(ReplacementProblem::CannotCreate, errno);
    }
    if (!S_ISLNK(own.st_mode)) {
      // A link of /proc (/dev/stdout, say) may read as a name that is not the file it leads
      // to, such as a deleted file's: only that very file may be replaced.
      if (exists && (own.st_dev != followed.st_dev || own.st_ino != followed.st_ino)) {
        return Refused(ReplacementProblem::CannotCreate, 0);
      }
      break;
    }
    if (links == kMostLinks) {
      return Refused(ReplacementProblem::CannotCreate, ELOOP);
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) {
      return Refused(ReplacementProblem::CannotCreate, error.value());
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  // As the user, not as the rename would allow: a file the user may not write is not replaced,
  // though its folder would let the new one take its place.
  if (exists && ::access(path.c_str(), W_OK) != 0) {
    return Refused(ReplacementProblem::NotWritable, errno);
  }
  ReplacementTarget target{.path = path, .exists = exists};
  if (exists) {
    target.mode = followed.st_mode & 07777;
    target.owner = followed.st_uid;
    target.group = followed.st_gid;
    target.otherNames = followed.st_nlink > 1;
  }
  return target;
}

int FolderRefusalOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace quintarel
