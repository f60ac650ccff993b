// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hexfile/FileReplacement.h"
#include "hexfile/RegularFileText.h"
#include "hexfile/Win32Files.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Only the files the test made: no temporary file stays beside them.
std::size_t FilesIn(const fs::path& folder) {
  return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class Win32FileTest : public ::testing::Test {
 protected:
  TempPath folder_{".d"};
  fs::path In(const char* name) const { return folder_.path() / name; }
  void SetUp() override { fs::create_directories(folder_.path()); }
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::error_code ignored;
    fs::remove_all(folder_.path(), ignored);
  }
};

TEST_F(Win32FileTest, ReplacementMakesOrReplacesTheWholeFileAndLeavesNothingBeside) {
  const fs::path target = In("image.hex");
  for (const std::string& content :
       {std::string(":00000001FF\r\n"), std::string("\x1A\r\n\0:", 5)}) {
    FileReplacement replacement(target);
    ASSERT_TRUE(replacement.Ready());
    ASSERT_TRUE(replacement.Commit(content));
    EXPECT_EQ(Content(target), content);
    EXPECT_EQ(FilesIn(folder_.path()), 1u);
  }
}

TEST_F(Win32FileTest, ReplacementRefusesWhatItCannotReplaceAndLeavesItAlone) {
  const fs::path readOnly = In("kept.hex");
  Write(readOnly, "old");
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  {
    FileReplacement replacement(readOnly);
    EXPECT_FALSE(replacement.Ready());
    EXPECT_FALSE(replacement.Commit("new"));
    EXPECT_EQ(replacement.Problem(), ReplacementProblem::NotWritable);
    EXPECT_EQ(replacement.Error(), EACCES);
  }
  EXPECT_EQ(Content(readOnly), "old");
  EXPECT_EQ(FilesIn(folder_.path()), 1u);

  const struct {
    fs::path target;
    ReplacementProblem problem;
  } cases[] = {
      {folder_.path(), ReplacementProblem::NotRegularFile},
      {In("NUL"), ReplacementProblem::NotRegularFile},
      {In("com1.hex"), ReplacementProblem::NotRegularFile},
      {In("missing") / "image.hex", ReplacementProblem::CannotCreate},
  };
  for (const auto& c : cases) {
    FileReplacement replacement(c.target);
    EXPECT_FALSE(replacement.Ready()) << c.target;
    EXPECT_EQ(replacement.Problem(), c.problem) << c.target;
  }
  EXPECT_EQ(FilesIn(folder_.path()), 1u);
}

TEST_F(Win32FileTest, OnlyRegularFilesWithinTheLimitAreRead) {
  Write(In("image.hex"), ":00000001FF\r\n");
  const struct {
    fs::path path;
    std::size_t limit;
    FileReadProblem problem;
  } cases[] = {
      {In("image.hex"), 13, FileReadProblem::None},
      {In("image.hex"), 12, FileReadProblem::TooLarge},
      {In("missing.hex"), 100, FileReadProblem::NoSuchFile},
      {In("missing") / "image.hex", 100, FileReadProblem::NoSuchFile},
      {folder_.path(), 100, FileReadProblem::NotRegularFile},
      {"NUL", 100, FileReadProblem::NotRegularFile},
      {In("aux.txt"), 100, FileReadProblem::NotRegularFile},
  };
  for (const auto& c : cases) {
    std::string text = "untouched";
    EXPECT_EQ(ReadRegularFileText(c.path, c.limit, text), c.problem) << c.path;
    EXPECT_EQ(text, c.problem == FileReadProblem::None ? ":00000001FF\r\n" : "untouched") << c.path;
  }
}

TEST(Win32Files, DeviceNamesAreDevicesInEveryFolderAndWithAnyEnding) {
  for (const char* name : {"NUL", "nul.hex", "CON", "c:\\work\\Com1.hex", "LPT9", "aux.tar.gz"}) {
    EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
  }
  for (const char* name : {"COM0", "COM10", "console.hex", "nul_", "NULL", "image.hex"}) {
    EXPECT_FALSE(IsWindowsDeviceName(name)) << name;
  }
}

}  // namespace
}  // namespace quintarel
