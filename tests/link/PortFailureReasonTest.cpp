// SPDX-License-Identifier: MIT
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  const std::string device = TempDevice("quintarel-reason-device");
  const std::string refused = "permission refused (the device belongs to group " + GroupOf(device) +
                              "; join that group and log in again)";
  const struct {
    std::string path;
    int error;
    std::string reason;
  } cases[] = {
      {device, ENOENT, "no such device"},
      {device, ENODEV, "no such device"},
      {device, ENXIO, "no such device"},
      {device, EACCES, refused},
      {device, EPERM, refused},
      {"/dev/quintarel-no-such-device", EACCES, "permission refused"},
      {device, EBUSY, "held by another program"},
      {device, EIO, std::strerror(EIO)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenFailureReason(c.path, c.error), c.reason) << c.path << ", errno " << c.error;
  }
}

TEST(PortFailureReason, HeldDeviceNamesTheProgramThatHoldsIt) {
  const std::string device = TempDevice("quintarel-reason-held");
  std::ifstream holder(device);
  std::string self;
  std::getline(std::ifstream("/proc/self/comm"), self);

  EXPECT_EQ(OpenFailureReason(device, EBUSY),
            "held by another program (" + self + ", process " + std::to_string(getpid()) + ")");
}

TEST(PortFailureReason, WindowsGetTheReasonBackInParts) {
  using Kind = PortFailure::Kind;
  const std::string device = TempDevice("quintarel-reason-parts");
  std::ifstream holder(device);
  std::string self;
  std::getline(std::ifstream("/proc/self/comm"), self);
  const struct {
    std::string reason;
    Kind kind;
    std::string group;
    std::string program;
    std::string process;
  } cases[] = {
      {OpenFailureReason(device, ENOENT), Kind::NoDevice, "", "", ""},
      {OpenFailureReason(device, EACCES), Kind::PermissionRefused, GroupOf(device), "", ""},
      {OpenFailureReason("/dev/quintarel-no-such-device", EACCES), Kind::PermissionRefused, "", "",
       ""},
      {OpenFailureReason(device, EBUSY), Kind::Held, "", self, std::to_string(getpid())},
      {"held by another program", Kind::Held, "", "", ""},
      {OpenFailureReason(device, EIO), Kind::Other, "", "", ""},
      {"not a serial line", Kind::Other, "", "", ""},
  };
  for (const auto& c : cases) {
    const PortFailure failure = DescribePortFailure(c.reason);
    EXPECT_EQ(failure.kind, c.kind) << c.reason;
    EXPECT_EQ(failure.group, c.group) << c.reason;
    EXPECT_EQ(failure.program, c.program) << c.reason;
    EXPECT_EQ(failure.process, c.process) << c.reason;
    EXPECT_EQ(failure.text, c.reason);
  }
}

}  // namespace
}  // namespace quintarel
