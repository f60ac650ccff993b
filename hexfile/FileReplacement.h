// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

// New content for a file, written to a temporary file beside it and renamed over it only once
// it is whole and synced, so that the target either keeps its old content or holds all of the
// new. Symbolic links are followed and the file they end at is replaced; a replaced file keeps
// its mode, and its owner and group where the system permits. A file with other names (hard
// links) is written in place instead, as cp writes one, so that every name keeps the same file:
// its space is taken before its content is touched, yet a write that then fails (a disk error)
// leaves it damaged. A target that is no regular file, or one the user may not write, is
// refused and left alone. The temporary file's name fits the folder's longest name, the
// target's name cut short where it leaves no room. The temporary file is removed unless Commit
// succeeded, and also when a signal ends a program that asked for that (PendingTemporaries.h).
class FileReplacement {
 public:
  // Creates the temporary file beside the target; Ready() says whether that worked.
  explicit FileReplacement(const std::filesystem::path& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool Ready() const { return fd_ >= 0; }
  // Writes content to the temporary file, syncs it and renames it over the target.
  // False on any failure, the target then untouched.
  bool Commit(std::string_view content);

  // Why the replacement is not ready, or why Commit failed; None while neither happened.
  ReplacementProblem Problem() const { return problem_; }
  // The system's errno of that failure, where it gave one; else 0.
  int Error() const { return error_; }

 private:
  void Fail(ReplacementProblem problem, int error);
  void Discard();

  std::filesystem::path target_;
  std::string temporary_;
  int fd_ = -1;
  bool inPlace_ = false;  // fd_ is the target itself
  ReplacementProblem problem_ = ReplacementProblem::None;
  int error_ = 0;
};

}  // namespace quintarel
