// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hexfile/HexWriter.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/FormProbe.h"
#include "ui/Flash.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// What the user names as the file to write.
enum class Target {
  LinkToAFile,  // the link stays; the file it leads to takes the content
  PrivateFile,  // mode 0600, kept
  LinkToADevice,
  Fifo,
  Folder,
  FullDisk,  // a file size limit fails the write halfway
};

enum class Outcome { Replaced, Refused, NotWritten };

struct TargetCase {
  const char* what;
  Target target;
  Outcome outcome;
};

void PrintTo(const TargetCase& c, std::ostream* out) {
  *out << c.what;
}

// The three ways the windows write a file.
enum class Writer { ReadFlashToFile, ReadEepromToFile, SaveContent };

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string HexText(const std::vector<std::uint8_t>& memory) {
  std::ostringstream text;
  EXPECT_TRUE(WriteHexImage(text, memory.data(), std::int64_t(memory.size())));
  return text.str();
}

// The main window on an emulated ATMega8 with the device chosen, and the content window.
class FileTarget : public FormFixture, public ::testing::WithParamInterface<TargetCase> {
 protected:
  FileTarget() {
    ChooseWithoutWire("ATMega8");
    for (std::size_t i = 0; i < programmer.Chip()->flash.size(); ++i) {
      programmer.Chip()->flash[i] = std::uint8_t(i * 7);
    }
    programmer.Chip()->eeprom.assign(programmer.Chip()->eeprom.size(), 0x42);
    window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
        ->setPlainText(QString(2000, u'x') + QStringLiteral("\nlast"));
  }
  ~FileTarget() override {
    if (terminal_ >= 0) {
      ::close(terminal_);
      ::close(terminalSlave_);
    }
  }

  fs::path In(const char* name) const { return fs::path(folder.path().toStdString()) / name; }

  // Makes the target and gives the name the user types and the file that is to take the
  // content; the old content of that file is "old".
  std::pair<fs::path, fs::path> Make(Target target) {
    fs::create_directory(In("real"));
    const fs::path file = In("real/target.hex");
    std::ofstream(file) << "old";
    switch (target) {
      case Target::LinkToAFile:
        fs::create_symlink("real/target.hex", In("link.hex"));
        return {In("link.hex"), file};
      case Target::PrivateFile:
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        return {file, file};
      case Target::LinkToADevice: {
        // A terminal, as /dev/stdout often is. Not /dev/null: if the refusal ever failed, a
        // test run as root would put a file in its place.
        if (terminal_ < 0) {
          EXPECT_EQ(::openpty(&terminal_, &terminalSlave_, nullptr, nullptr, nullptr), 0);
        }
        fs::create_symlink(::ttyname(terminalSlave_), In("device.hex"));
        return {In("device.hex"), In("device.hex")};
      }
      case Target::Fifo:
        EXPECT_EQ(::mkfifo(In("fifo.hex").c_str(), 0600), 0);
        return {In("fifo.hex"), In("fifo.hex")};
      case Target::Folder:
        fs::create_directory(In("folder.hex"));
        return {In("folder.hex"), In("folder.hex")};
      case Target::FullDisk:
        return {file, file};
    }
    return {};
  }

  // Runs the writer on the name; what the file is to hold when it succeeds.
  std::string Write(Writer writer, const QString& name) {
    programmer.Log().Clear();
    dialogs.messages.clear();
    switch (writer) {
      case Writer::ReadFlashToFile:
        TypeFileName("FlashFile", name);
        Press("ReadFlash");
        return HexText(programmer.Chip()->flash);
      case Writer::ReadEepromToFile:
        TypeFileName("EEPFile", name);
        Press("ReadEEP");
        return HexText(programmer.Chip()->eeprom);
      case Writer::SaveContent:
        dialogs.AnswerFileDialogs({name});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        return std::string(2000, 'x') + "\r\nlast";
    }
    return {};
  }

  // Every file under the folder but the ones the test made: no temporary file may stay.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(In(""))) {
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
        names.push_back(entry.path());
      }
    }
    return names;
  }

  TFlashForm& window = FormProbe(form).ContentWindow();
  QTemporaryDir folder;

 private:
  int terminal_ = -1;
  int terminalSlave_ = -1;
};

// A file size limit stands in for a disk that fills up while the file is written.
class FileSizeLimit {
 public:
  FileSizeLimit() : oldAction_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, oldAction_);
  }

 private:
  void (*oldAction_)(int);
  rlimit before_{};
};

TEST_P(FileTarget, ReadToFileAndSaveReplaceOnlyWhatTheUserMeant) {
  const TargetCase& c = GetParam();
  const std::pair<Writer, const char*> writers[] = {
      {Writer::ReadFlashToFile, "flash Read to file"},
      {Writer::ReadEepromToFile, "EEPROM Read to file"},
      {Writer::SaveContent, "content window Save"},
  };
  for (const auto& [writer, writerName] : writers) {
    SCOPED_TRACE(writerName);
    fs::remove_all(In(""));
    fs::create_directory(In(""));
    const auto [named, replaced] = Make(c.target);
    const QString name = QString::fromStdString(named);
    const fs::file_status linkBefore = fs::symlink_status(named);
    const fs::file_status fileBefore = fs::status(named);
    std::string expected;
    dialogs.questions.clear();
    if (c.outcome != Outcome::Refused) {
      dialogs.AnswerQuestions({true});  // each of these replaces an existing file
    }
    {
      std::optional<FileSizeLimit> limit;
      if (c.target == Target::FullDisk) {
        limit.emplace();
      }
      expected = Write(writer, name);
    }

    const QString success =
        writer == Writer::ReadFlashToFile    ? QStringLiteral("FLASH-memory is read successfully")
        : writer == Writer::ReadEepromToFile ? QStringLiteral("EEPROM-memory is read successfully")
                                             : QString();
    switch (c.outcome) {
      case Outcome::Replaced:
        EXPECT_EQ(dialogs.messages, success.isEmpty() ? QStringList() : QStringList{success});
        EXPECT_EQ(Content(replaced), expected);
        break;
      case Outcome::Refused:
        EXPECT_EQ(
            dialogs.messages,
            QStringList{QStringLiteral("Cannot write file %1: not a regular file").arg(name)});
        EXPECT_TRUE(programmer.Log().SentFrames().empty());
        break;
      case Outcome::NotWritten:
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Cannot write file %1: the file would be larger "
                                             "than the system allows")
                                  .arg(name)});
        EXPECT_EQ(Content(replaced), "old");
        break;
    }
    EXPECT_EQ(dialogs.questions.size(), c.outcome == Outcome::Refused ? 0 : 1);
    EXPECT_EQ(fs::symlink_status(named).type(), linkBefore.type());
    EXPECT_EQ(fs::status(named).type(), fileBefore.type());
    if (c.target == Target::PrivateFile) {
      EXPECT_EQ(fs::status(replaced).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(
        Content(In("real/target.hex")),
        c.target == Target::LinkToAFile || c.target == Target::PrivateFile ? expected : "old");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileTarget,
    ::testing::Values(TargetCase{"LinkToAFile", Target::LinkToAFile, Outcome::Replaced},
                      TargetCase{"PrivateFile", Target::PrivateFile, Outcome::Replaced},
                      TargetCase{"LinkToADevice", Target::LinkToADevice, Outcome::Refused},
                      TargetCase{"Fifo", Target::Fifo, Outcome::Refused},
                      TargetCase{"Folder", Target::Folder, Outcome::Refused},
                      TargetCase{"FullDisk", Target::FullDisk, Outcome::NotWritten}),
    [](const auto& info) { return std::string(info.param.what); });

// The file just chosen for a write is often the one a read names: it is replaced only when the
// user says so, and the default answer leaves it byte for byte and reads nothing.
TEST_F(FileTarget, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  const std::string old("old\r\n\0\xFF", 7);
  for (const Writer writer :
       {Writer::ReadFlashToFile, Writer::ReadEepromToFile, Writer::SaveContent}) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::to_string(int(writer)) + (yes ? " yes" : " no"));
      const fs::path target = In("chosen.hex");
      std::ofstream(target, std::ios::binary) << old;
      const QString name = QString::fromStdString(target);
      dialogs.questions.clear();
      dialogs.AnswerQuestions({yes});
      const std::string expected = Write(writer, name);
      EXPECT_EQ(dialogs.questions,
                QStringList{QStringLiteral("File %1 exists. Replace it?").arg(name)});
      EXPECT_EQ(Content(target), yes ? expected : old);
      if (!yes) {
        EXPECT_TRUE(programmer.Log().SentFrames().empty());
        EXPECT_EQ(dialogs.messages, QStringList());
      }
      EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
  }
}

// A new file needs no question; one the folder cannot take says why, and nothing is read.
TEST_F(FileTarget, AFolderThatTakesNoFileSaysWhy) {
  fs::create_directory(In("sealed"));
  const struct {
    const char* what;
    fs::path target;
    QString reason;  // empty: written
  } cases[] = {
      {"new file", In("new.hex"), {}},
      {"missing folder", In("missing/new.hex"), QStringLiteral("its folder does not exist")},
      {"a file for a folder", In("new.hex/inner.hex"),
       QStringLiteral("a part of its path is not a folder")},
  };
  for (const Writer writer :
       {Writer::ReadFlashToFile, Writer::ReadEepromToFile, Writer::SaveContent}) {
    fs::remove(In("new.hex"));
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(int(writer)) + " " + c.what);
      const QString name = QString::fromStdString(c.target);
      dialogs.questions.clear();
      const std::string expected = Write(writer, name);
      EXPECT_EQ(dialogs.questions, QStringList());
      if (c.reason.isEmpty()) {
        EXPECT_EQ(Content(c.target), expected);
      } else {
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Cannot write file %1: %2").arg(name, c.reason)});
        EXPECT_TRUE(programmer.Log().SentFrames().empty());
      }
    }
  }
}

}  // namespace
}  // namespace quintarel
