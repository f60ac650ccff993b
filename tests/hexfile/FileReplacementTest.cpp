// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "hexfile/FileReplacement.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class FileReplacementTest : public ::testing::Test {
 protected:
  FileReplacementTest() {
    std::string pattern = fs::temp_directory_path() / "quintarel-replacement-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern;
    }
  }
  ~FileReplacementTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path In(const char* name) const { return folder_ / name; }
  void Write(const char* name, const std::string& content) const {
    std::ofstream(In(name), std::ios::binary) << content;
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  fs::path folder_;
};

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// A supplementary group of this process other than its own; -1 when it has none.
gid_t OtherGroupOfMine() {
  gid_t groups[64];
  const int count = ::getgroups(64, groups);
  for (int i = 0; i < count; ++i) {
    if (groups[i] != ::getegid()) {
      return groups[i];
    }
  }
  return gid_t(-1);
}

// However the links run, the file they end at gets the content and every link stays a link.
TEST_F(FileReplacementTest, FollowsLinksToTheFileTheyEndAt) {
  fs::create_directory(In("sub"));
  Write("sub/real.hex", "old");
  fs::create_symlink("sub/real.hex", In("relative"));
  fs::create_symlink(In("relative"), In("absolute-to-relative"));
  fs::create_symlink("sub/new.hex", In("dangling"));
  const struct {
    const char* named;
    const char* replaced;
  } cases[] = {
      {"relative", "sub/real.hex"},
      {"absolute-to-relative", "sub/real.hex"},
      {"dangling", "sub/new.hex"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    FileReplacement replacement(In(c.named));
    ASSERT_TRUE(replacement.Ready());
    ASSERT_TRUE(replacement.Commit(std::string("from ") + c.named));
    EXPECT_EQ(Content(In(c.replaced)), std::string("from ") + c.named);
    EXPECT_TRUE(fs::is_symlink(In(c.named)));
  }
  EXPECT_EQ(Entries(),
            (std::set<std::string>{"sub", "relative", "absolute-to-relative", "dangling"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(In("sub")), fs::directory_iterator()), 2);
}

// A replaced file keeps its mode, owner and group (as far as the user may give them); a new one
// gets the mode any new file gets.
TEST_F(FileReplacementTest, KeepsTheModeOwnerAndGroupOfTheFileItReplaces) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    Write("kept.hex", "old");
    fs::permissions(In("kept.hex"), fs::perms(mode));
    FileReplacement replacement(In("kept.hex"));
    ASSERT_TRUE(replacement.Commit("new"));
    EXPECT_EQ(ModeOf(In("kept.hex")), mode) << std::oct << mode;
  }

  // Root may give the file away; anyone else may give it another group of their own.
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? 1 : ::geteuid();
  const gid_t group = root ? 1 : OtherGroupOfMine();
  if (group != gid_t(-1) && ::chown(In("kept.hex").c_str(), owner, group) == 0) {
    FileReplacement replacement(In("kept.hex"));
    ASSERT_TRUE(replacement.Commit("newer"));
    struct stat status {};
    ::stat(In("kept.hex").c_str(), &status);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
  }

  const mode_t mask = ::umask(022);
  FileReplacement fresh(In("fresh.hex"));
  ASSERT_TRUE(fresh.Commit("new"));
  ::umask(mask);
  EXPECT_EQ(ModeOf(In("fresh.hex")), 0644u);
}

// Nothing is made beside a target that is no regular file, and nothing happens to it.
TEST_F(FileReplacementTest, RefusesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo(In("fifo").c_str(), 0600), 0);
  fs::create_directory(In("folder"));
  fs::create_symlink("folder", In("link-to-folder"));
  for (const char* name : {"fifo", "folder", "link-to-folder"}) {
    FileReplacement replacement(In(name));
    EXPECT_FALSE(replacement.Ready()) << name;
    EXPECT_EQ(replacement.Problem(), ReplacementProblem::NotRegularFile) << name;
    EXPECT_FALSE(replacement.Commit("new")) << name;
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"fifo", "folder", "link-to-folder"}));
  EXPECT_TRUE(fs::is_empty(In("folder")));
}

// A disk that fills up halfway (a file size limit stands in for it): the old content stays and
// the temporary file goes.
TEST_F(FileReplacementTest, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
  Write("target.hex", "old");
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldAction = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  FileReplacement replacement(In("target.hex"));
  const bool committed = replacement.Commit(std::string(5000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldAction);

  EXPECT_FALSE(committed);
  EXPECT_EQ(replacement.Problem(), ReplacementProblem::NotWritten);
  EXPECT_EQ(replacement.Error(), EFBIG);
  EXPECT_EQ(Content(In("target.hex")), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"target.hex"});
}

}  // namespace
}  // namespace quintarel
