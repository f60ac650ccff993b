// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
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

// A file of several names stays one file: every name shows the new content, and a write that
// cannot take its space (the size limit again) leaves the old content whole.
TEST_F(FileReplacementTest, AFileOfSeveralNamesIsWrittenInPlace) {
  Write("first.hex", std::string(100, 'o'));
  fs::permissions(In("first.hex"), fs::perms(0640));
  fs::create_hard_link(In("first.hex"), In("second.hex"));
  struct stat before {};
  ::stat(In("first.hex").c_str(), &before);
  FileReplacement replacement(In("second.hex"));
  ASSERT_TRUE(replacement.Commit("new"));
  struct stat after {};
  ::stat(In("first.hex").c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(Content(In("first.hex")), "new");
  EXPECT_EQ(ModeOf(In("first.hex")), 0640u);

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto oldAction = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  FileReplacement tooLarge(In("first.hex"));
  const bool committed = tooLarge.Commit(std::string(5000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldAction);
  EXPECT_FALSE(committed);
  EXPECT_EQ(tooLarge.Error(), EFBIG);
  EXPECT_EQ(Content(In("second.hex")), "new");
  EXPECT_EQ(Entries(), (std::set<std::string>{"first.hex", "second.hex"}));
}

// A name up to the longest a folder takes can be replaced: the temporary file's name is cut to
// fit, never inside a UTF-8 character.
TEST_F(FileReplacementTest, NamesUpToTheLongestAreReplaced) {
  std::string cyrillic = "x";
  for (int i = 0; i < 127; ++i) {
    cyrillic += "\xD1\x8F";  // 'я'
  }
  for (const std::string& name :
       {std::string(245, 'n'), std::string(250, 'n'), std::string(255, 'n'), cyrillic}) {
    SCOPED_TRACE(name.size());
    FileReplacement replacement(folder_ / name);
    ASSERT_TRUE(replacement.Ready()) << std::strerror(replacement.Error());
    for (const std::string& entry : Entries()) {
      EXPECT_LE(entry.size(), 255u);
      // Every lead byte of a two-byte character is followed by its continuation.
      for (std::size_t i = 0; i < entry.size(); ++i) {
        if ((static_cast<unsigned char>(entry[i]) & 0xE0) == 0xC0) {
          ASSERT_LT(i + 1, entry.size());
          EXPECT_EQ(static_cast<unsigned char>(entry[i + 1]) & 0xC0, 0x80);
        }
      }
    }
    ASSERT_TRUE(replacement.Commit("new"));
    EXPECT_EQ(Content(folder_ / name), "new");
    EXPECT_EQ(Entries(), std::set<std::string>{name});
    fs::remove(folder_ / name);
  }
}

// Root's read-only file in a folder anyone may write: another user could rename a file over it
// and own it then. As that user (a child process of nobody), it is refused and stays root's.
TEST_F(FileReplacementTest, AFileTheUserMayNotWriteIsNotReplacedThoughItsFolderAllows) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root, to be root's file and to become another user";
  }
  fs::permissions(folder_, fs::perms::all);
  Write("roots.hex", "old");
  fs::permissions(In("roots.hex"), fs::perms(0444));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setresuid(65534, 65534, 65534) != 0) {
      ::_exit(3);
    }
    FileReplacement replacement(In("roots.hex"));
    const bool refused = !replacement.Ready() && !replacement.Commit("new") &&
                         replacement.Problem() == ReplacementProblem::NotWritable &&
                         replacement.Error() == EACCES;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat after {};
  ::stat(In("roots.hex").c_str(), &after);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(after.st_mode & 07777, 0444u);
  EXPECT_EQ(Content(In("roots.hex")), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"roots.hex"});
}

}  // namespace
}  // namespace quintarel
