// SPDX-License-Identifier: MIT
#include <grp.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "link/PortHolder.h"

namespace quintarel {

std::string PortGroup(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (const group* owner = getgrgid(info.st_gid); owner != nullptr) {
      return owner->gr_name;
    }
  }
  return {};
}

// From the descriptors listed under /proc.
std::optional<PortHolder> FindPortHolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path device = fs::canonical(path, error);
  if (error) {
    return std::nullopt;
  }
  // Processes come and go while we look: every step takes an error code and never throws.
  for (fs::directory_iterator process("/proc", error), end; !error && process != end;
       process.increment(error)) {
    const std::string pid = process->path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    std::error_code fdError;
    for (fs::directory_iterator fd(process->path() / "fd", fdError); !fdError && fd != end;
         fd.increment(fdError)) {
      std::error_code gone;
      if (fs::read_symlink(fd->path(), gone) == device) {
        std::ifstream comm(process->path() / "comm");
        PortHolder holder{.program = {}, .pid = pid};
        std::getline(comm, holder.program);
        return holder;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quintarel
