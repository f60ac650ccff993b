// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "emulator/ChipStateLock.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

TEST(Win32ChipStateLock, OneRunHoldsAStateFileUntilItLetsGo) {
  const fs::path folder = fs::temp_directory_path() / "quintarel-Win32ChipStateLock";
  fs::create_directories(folder);
  const std::string state = (folder / "chip.state").string();
  {
    std::optional<ChipStateLock> first(std::in_place);
    OpenFailure reason;
    ASSERT_TRUE(first->Take(state, reason)) << reason;

    ChipStateLock second;
    EXPECT_FALSE(second.Take(state, reason));
    EXPECT_EQ(Said(reason), state + ": in use by another run of the emulated programmer");

    first.reset();
    ChipStateLock third;
    EXPECT_TRUE(third.Take(state, reason)) << reason;
  }
  // A folder that is not there holds no state to lose: the run goes on without a hold.
  ChipStateLock nowhere;
  OpenFailure reason;
  EXPECT_TRUE(nowhere.Take((folder / "missing" / "chip.state").string(), reason)) << reason;
  EXPECT_FALSE(ChipStateLock().Take(folder.string(), reason));
  EXPECT_EQ(Said(reason), folder.string() + ": not a regular file");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace quintarel
