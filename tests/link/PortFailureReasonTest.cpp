// SPDX-License-Identifier: MIT
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "link/PortFailureReason.h"

namespace quintarel {
namespace {

// Named per process, so that parallel runs never see each other's holders.
std::string TempDevice(const std::string& name) {
  const std::string path = testing::TempDir() + name + "-" + std::to_string(getpid());
  std::ofstream(path) << "x";
  return path;
}

std::string GroupOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  const group* owner = getgrgid(info.st_gid);
  return owner != nullptr ? owner->gr_name : "";
}

TEST(PortFailureReason, SaysWhatStoodInTheWay) {
  using Cause = OpenFailure::Cause;
  const std::string device = TempDevice("quintarel-reason-device");
  const struct {
    std::string path;
    int error;
    Cause cause;
    std::string group;
  } cases[] = {
      {device, ENOENT, Cause::NoDevice, ""},
      {device, ENODEV, Cause::NoDevice, ""},
      {device, ENXIO, Cause::NoDevice, ""},
      {device, EACCES, Cause::PermissionRefused, GroupOf(device)},
      {device, EPERM, Cause::PermissionRefused, GroupOf(device)},
      {"/dev/quintarel-no-such-device", EACCES, Cause::PermissionRefused, ""},
      {device, EBUSY, Cause::Held, ""},
      {device, EIO, Cause::System, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + ", errno " + std::to_string(c.error));
    const OpenFailure failure = PortOpenFailure(c.path, c.error);
    EXPECT_EQ(failure.cause, c.cause);
    EXPECT_EQ(failure.detail, c.group);
    EXPECT_EQ(failure.error, c.cause == Cause::System ? c.error : 0);
    EXPECT_EQ(failure.file, "") << "the port's own failure names no file";
  }
}

TEST(PortFailureReason, HeldDeviceNamesTheProgramThatHoldsIt) {
  const std::string device = TempDevice("quintarel-reason-held");
  std::ifstream holder(device);
  std::string self;
  std::getline(std::ifstream("/proc/self/comm"), self);

  const OpenFailure failure = PortOpenFailure(device, EBUSY);
  EXPECT_EQ(failure.cause, OpenFailure::Cause::Held);
  EXPECT_EQ(failure.detail, self);
  EXPECT_EQ(failure.detail2, std::to_string(getpid()));
}

}  // namespace
}  // namespace quintarel
