#include "link/PortFailureReason.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace quintarel {
namespace {

std::string PermissionReason(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (const group* owner = getgrgid(info.st_gid); owner != nullptr) {
      return "permission refused (the device belongs to group " + std::string(owner->gr_name) +
             "; join that group and log in again)";
    }
  }
  return "permission refused";
}

struct Holder {
  std::string program;
  std::string pid;
};

// The first process that has the device open, from the descriptors listed under /proc.
std::optional<Holder> FindHolder(const std::string& path) {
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
        Holder holder{.program = {}, .pid = pid};
        std::getline(comm, holder.program);
        return holder;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string OpenFailureReason(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "no such device";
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
  const std::optional<Holder> holder = FindHolder(path);
  if (!holder) {
    return "held by another program";
  }
  return "held by another program (" + holder->program + ", process " + holder->pid + ")";
}

}  // namespace quintarel
