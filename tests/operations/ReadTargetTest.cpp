// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "operations/FileWriteText.h"
#include "operations/ReadTarget.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// An unprivileged user: root may write anything, so the refusals are only seen as someone else.
constexpr uid_t kNobody = 65534;

// A folder that an unprivileged user can reach, removed afterwards.
class ReadTargetTest : public ::testing::Test {
 protected:
  ReadTargetTest() {
    std::string pattern = fs::temp_directory_path() / "quintarel-target-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern;
      fs::permissions(folder_, fs::perms::all);
    }
  }
  ~ReadTargetTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path In(const char* name) const { return folder_ / name; }

  fs::path folder_;
};

// The check as an unprivileged user sees it: run in a child that is that user (when the tests
// run as root), its answer packed in the exit status. Empty when no such child can be made.
std::optional<ReadTarget> CheckAsUser(const fs::path& path) {
  const pid_t child = ::fork();
  if (child < 0) {
    return std::nullopt;
  }
  if (child == 0) {
    if (::geteuid() == 0 && ::setresuid(kNobody, kNobody, kNobody) != 0) {
      ::_exit(255);
    }
    const ReadTarget target = CheckReadTarget(path);
    const int problem = int(target.problem);
    const int error = target.error == EACCES ? 1 : target.error == ENOENT ? 2 : target.error;
    ::_exit(int(target.state) | problem << 2 | (error < 16 ? error : 15) << 5);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
    return std::nullopt;
  }
  const int packed = WEXITSTATUS(status);
  const int error = packed >> 5;
  return ReadTarget{ReadTarget::State(packed & 3), ReplacementProblem((packed >> 2) & 7),
                    error == 1   ? EACCES
                    : error == 2 ? ENOENT
                                 : error};
}

TEST_F(ReadTargetTest, SaysWhatTheTargetAllowsAsTheUserMay) {
  fs::create_directory(In("open"));
  fs::permissions(In("open"), fs::perms::all);
  std::ofstream(In("open/mine.hex")) << "old";
  fs::permissions(In("open/mine.hex"), fs::perms::all);
  std::ofstream(In("open/read-only.hex")) << "old";
  fs::permissions(In("open/read-only.hex"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory(In("sealed"));
  fs::permissions(In("sealed"), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  fs::create_directory(In("open/folder.hex"));
  fs::create_symlink("mine.hex", In("open/link.hex"));

  using State = ReadTarget::State;
  const struct {
    const char* what;
    fs::path path;
    State state;
    ReplacementProblem problem;
    int error;
    const char* reason;  // the words both front ends give
  } cases[] = {
      {"new file", In("open/new.hex"), State::Ready, ReplacementProblem::None, 0, nullptr},
      {"existing regular file", In("open/mine.hex"), State::Exists, ReplacementProblem::None, 0,
       nullptr},
      {"link to a file", In("open/link.hex"), State::Exists, ReplacementProblem::None, 0, nullptr},
      {"missing folder", In("missing/new.hex"), State::Refused, ReplacementProblem::CannotCreate,
       ENOENT, "its folder does not exist"},
      {"read-only folder", In("sealed/new.hex"), State::Refused, ReplacementProblem::CannotCreate,
       EACCES, "permission denied"},
      {"a folder", In("open/folder.hex"), State::Refused, ReplacementProblem::NotRegularFile, 0,
       nullptr},
      {"read-only file", In("open/read-only.hex"), State::Refused, ReplacementProblem::NotWritable,
       EACCES, "permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ReadTarget> target = CheckAsUser(c.path);
    if (!target) {
      GTEST_SKIP() << "no process of an unprivileged user could be made to check as one";
    }
    EXPECT_EQ(target->state, c.state);
    EXPECT_EQ(target->problem, c.problem);
    EXPECT_EQ(target->error, c.error);
    const FileWriteText words = FileWriteFailureText(target->problem, target->error);
    EXPECT_STREQ(words.reason, c.reason);
  }
}

}  // namespace
}  // namespace quintarel
