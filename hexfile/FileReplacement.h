#pragma once

#include <filesystem>
#include <string_view>

namespace quintarel {

// New content for a file, written to a temporary file beside it and renamed over it only once
// it is whole, so that the target either keeps its old content or holds all of the new.
// The temporary file is removed unless Commit succeeded.
class FileReplacement {
 public:
  // Creates the temporary file in target's folder; Ready() says whether that worked.
  explicit FileReplacement(std::filesystem::path target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool Ready() const { return fd_ >= 0; }
  // Writes content to the temporary file, syncs it and renames it over the target.
  // False on any failure, the target then untouched.
  bool Commit(std::string_view content);

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

}  // namespace quintarel
