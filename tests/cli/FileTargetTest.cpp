// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "emulator/ProgrammerLineOpener.h"
#include "emulator/VirtualClock.h"
#include "tests/OpenFailureSaid.h"
#include "tests/cli/CliProcess.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

const std::string kBlinkHex = std::string(QUINTAREL_HEX_FIXTURES) + "/blink.hex";

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a folder of its own, with an emulated ATMega8 whose flash holds blink.hex.
class CliFileTarget : public ::testing::Test {
 protected:
  CliFileTarget() {
    std::string pattern = fs::temp_directory_path() / "quintarel-cli-target-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern;
    }
    EXPECT_EQ(Run({"write-flash", kBlinkHex}).status, 0);
  }
  ~CliFileTarget() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  CliRun Run(std::vector<std::string> args, CliStreams streams = {}) const {
    args.insert(args.begin(), "--port=sim:ATMega8:" + In("chip.state"));
    return RunProgrammerCli(args, {}, streams);
  }
  // What read-flash writes of the chip, as a plain file takes it.
  std::string FlashText() const {
    EXPECT_EQ(Run({"read-flash", In("reference.hex")}).status, 0);
    return Content(In("reference.hex"));
  }
  // Names in the folder that no test made: temporary files left behind.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
        names.push_back(entry.path());
      }
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(CliFileTarget, ReadFlashReplacesOnlyWhatTheUserMeant) {
  const std::string flash = FlashText();
  fs::create_directory(In("real"));
  std::ofstream(In("real/target.hex")) << "old";
  fs::create_symlink("real/target.hex", In("link.hex"));
  std::ofstream(In("private.hex")) << "old";
  fs::permissions(In("private.hex"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(::mkfifo(In("fifo.hex").c_str(), 0600), 0);
  fs::create_directory(In("folder.hex"));
  // A terminal stands for a device: a refusal that failed would put a file in the place of
  // /dev/null for a test run as root.
  int terminal = -1;
  int terminalSlave = -1;
  ASSERT_EQ(::openpty(&terminal, &terminalSlave, nullptr, nullptr, nullptr), 0);
  const std::string device = ::ttyname(terminalSlave);
  int pipeEnds[2];
  ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);

  const auto refused = [](const std::string& name) {
    return "programmer-cli: read-flash " + name + ": Cannot write file " + name +
           ": not a regular file\n";
  };
  const struct {
    std::string target;
    CliStreams streams;
    int status;
    std::string err;
    std::string replaced;  // the file that then holds the flash's text
  } cases[] = {
      {In("link.hex"), {}, 0, "", In("real/target.hex")},
      {In("private.hex"), {}, 0, "", In("private.hex")},
      {device, {}, 1, refused(device), ""},
      // The program's own standard output by a name: written to it, as "-" is.
      {"/proc/self/fd/1", {.out = pipeEnds[1]}, 0, "", ""},
      {In("fifo.hex"), {}, 1, refused(In("fifo.hex")), ""},
      {In("folder.hex"), {}, 1, refused(In("folder.hex")), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const fs::file_type linkType = fs::symlink_status(c.target).type();
    const fs::file_type fileType = fs::status(c.target).type();
    const CliRun run = Run({"read-flash", c.target}, c.streams);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out,
              c.status == 0 && c.streams.out < 0 ? "FLASH-memory is read successfully\n" : "");
    EXPECT_EQ(fs::symlink_status(c.target).type(), linkType);
    EXPECT_EQ(fs::status(c.target).type(), fileType);
    if (!c.replaced.empty()) {
      EXPECT_EQ(Content(c.replaced), flash);
    }
  }
  EXPECT_EQ(fs::status(In("private.hex")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  ::close(pipeEnds[1]);
  std::string piped(flash.size() + 1, '\0');
  piped.resize(std::size_t(std::max<ssize_t>(0, ::read(pipeEnds[0], piped.data(), piped.size()))));
  EXPECT_EQ(piped, flash);
  for (const int fd : {terminal, terminalSlave, pipeEnds[0]}) {
    ::close(fd);
  }
}

// "-" is standard output for a read and standard input for a write or a verify, never a file
// of that name; an output that cannot take the text fails the run.
TEST_F(CliFileTarget, ADashIsStandardOutputOrInput) {
  const std::string flash = FlashText();
  ASSERT_FALSE(fs::exists("-"));
  const CliRun read = Run({"read-flash", "-"});
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.out, flash);
  EXPECT_EQ(read.err, "");

  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const CliRun fullRun = Run({"read-flash", "-"}, {.out = full});
  ::close(full);
  EXPECT_EQ(fullRun.status, 1);
  EXPECT_EQ(fullRun.err,
            "programmer-cli: read-flash -: The file could not be written\n"
            "programmer-cli: standard output could not be written\n");

  const int image = ::open(kBlinkHex.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(image, 0);
  const CliRun verify = Run({"verify-flash", "-"}, {.in = image});
  ::close(image);
  EXPECT_EQ(verify.status, 0);
  EXPECT_EQ(verify.out, "Verification successful\n");

  // The image of one run is the input of the next, through a pipe.
  int pipeEnds[2];
  ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
  const CliRun toPipe = Run({"read-flash", "-"}, {.out = pipeEnds[1]});
  ::close(pipeEnds[1]);
  EXPECT_EQ(toPipe.status, 0) << toPipe.err;
  const CliRun fromPipe = Run({"--quiet", "write-flash", "-"}, {.in = pipeEnds[0]});
  ::close(pipeEnds[0]);
  EXPECT_EQ(fromPipe.status, 0) << fromPipe.err;
  EXPECT_FALSE(fs::exists("-"));
}

// A shell's ">> log" with the read's file named as standard output (or as log itself) appends to
// what log held; a file of several names keeps them; a name as long as a folder takes works.
TEST_F(CliFileTarget, ReadFlashKeepsWhatTheShellAndTheLinksMade) {
  const std::string flash = FlashText();
  std::ofstream(In("log")) << "old\n";
  const int log = ::open(In("log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(log, 0);
  std::string expected = "old\n";
  for (const std::string& name : {std::string("/dev/stdout"), std::string("/dev/fd/1"),
                                  std::string("/proc/self/fd/1"), In("log")}) {
    SCOPED_TRACE(name);
    const CliRun run = Run({"read-flash", name}, {.out = log});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expected += flash;
    EXPECT_EQ(Content(In("log")), expected);
  }
  ::close(log);

  std::ofstream(In("one.hex")) << "old";
  fs::create_hard_link(In("one.hex"), In("two.hex"));
  EXPECT_EQ(Run({"read-flash", In("two.hex")}).status, 0);
  EXPECT_EQ(Content(In("one.hex")), flash);
  EXPECT_EQ(fs::hard_link_count(In("two.hex")), 2u);

  const std::string longest = In(std::string(251, 'n') + ".hex");
  const CliRun run = Run({"read-flash", longest});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Content(longest), flash);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// Every write that fails says the system's reason: a name too long, a file larger than the
// system lets it be (a size limit stands in for a full disk), a file of another user.
TEST_F(CliFileTarget, AFileThatCannotBeWrittenSaysTheSystemsReason) {
  const std::string tooLong = In(std::string(252, 'n') + ".hex");
  const CliRun named = Run({"read-flash", tooLong});
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.err, "programmer-cli: read-flash " + tooLong + ": Cannot write file " + tooLong +
                           ": its name is too long\n");

  // The state file of blink.hex is far below the limit, the flash's text far above it.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto oldAction = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  small.rlim_cur = 8000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const CliRun large = Run({"read-flash", In("large.hex")});
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldAction);
  EXPECT_EQ(large.status, 1);
  EXPECT_EQ(large.err, "programmer-cli: read-flash " + In("large.hex") + ": Cannot write file " +
                           In("large.hex") + ": the file would be larger than the system allows\n");
  EXPECT_FALSE(fs::exists(In("large.hex")));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});

  // Root's read-only file in a folder anyone may write, read into by nobody from a shell.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root, to be root's file and to become another user";
  }
  fs::permissions(folder_, fs::perms::all);
  std::ofstream(In("roots.hex")) << "old";
  fs::permissions(In("roots.hex"), fs::perms(0444));
  const std::string line = std::string("setpriv --reuid=65534 --regid=65534 --clear-groups ") +
                           QUINTAREL_CLI_PROGRAM + " --port=sim:ATMega8 read-flash " +
                           In("roots.hex") + " 2>" + In("said");
  ASSERT_EQ(::system("command -v setpriv >/dev/null"), 0) << "setpriv (util-linux) is needed";
  EXPECT_EQ(WEXITSTATUS(::system(line.c_str())), 1);
  EXPECT_EQ(Content(In("said")), "programmer-cli: read-flash " + In("roots.hex") +
                                     ": Cannot write file " + In("roots.hex") +
                                     ": permission denied\n");
  struct stat after {};
  ::stat(In("roots.hex").c_str(), &after);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(Content(In("roots.hex")), "old");
}

// The run's own state file and its lock file, by any name, are no image file of that run: a
// read into the lock would let a second run in, one into the state file would be lost.
TEST_F(CliFileTarget, TheRunsOwnStateAndLockFilesAreRefusedAsImages) {
  fs::create_symlink("chip.state.lock", In("lock-link.hex"));
  const std::string state = Content(In("chip.state"));
  struct stat lockBefore {};
  ASSERT_EQ(::stat(In("chip.state.lock").c_str(), &lockBefore), 0);
  const std::string ofState = ": it holds this run's emulated chip state\n";
  const std::string ofLock = ": it is the lock file of this run's emulated chip state\n";
  const struct {
    std::vector<std::string> args;
    std::string file;
    std::string why;
  } cases[] = {
      {{"read-flash"}, In("chip.state"), ofState},
      {{"read-eeprom"}, In("chip.state.lock"), ofLock},
      {{"read-flash"}, In("lock-link.hex"), ofLock},
      {{"write-flash"}, In("chip.state.lock"), ofLock},
      {{"verify-flash"}, In("chip.state"), ofState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.file);
    const CliRun run = Run({c.args[0], c.file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "programmer-cli: " + c.args[0] + " " + c.file + ": Cannot use file " +
                           c.file + c.why);
  }
  EXPECT_EQ(Content(In("chip.state")), state);
  struct stat lockAfter {};
  ASSERT_EQ(::stat(In("chip.state.lock").c_str(), &lockAfter), 0);
  EXPECT_EQ(lockAfter.st_ino, lockBefore.st_ino);
  EXPECT_EQ(fs::file_size(In("chip.state.lock")), 0u);

  // A state file not made yet is known by its name in its folder.
  const CliRun fresh = RunProgrammerCli(
      {"--port=sim:ATMega8:" + In("fresh.state"), "read-flash", In("./fresh.state")});
  EXPECT_EQ(fresh.status, 1);
  EXPECT_EQ(fresh.err, "programmer-cli: read-flash " + In("./fresh.state") + ": Cannot use file " +
                           In("./fresh.state") + ofState);
}

// A descriptor the run was started without is none of its files: the emulated chip's lock file
// once took descriptor 0, and write-flash - programmed what it held. Input so closed ends at
// once, and output fails as on the closed descriptor.
TEST_F(CliFileTarget, StandardDescriptorsStartedClosedAreNoneOfTheRunsFiles) {
  const std::string flash = FlashText();
  std::ofstream(In("chip.state.lock")) << ":0400000001020304F2\n:00000001FF\n";
  const std::string state = Content(In("chip.state"));
  const CliRun write = Run({"write-flash", "-"}, {.in = CliStreams::kClosed});
  EXPECT_EQ(write.status, 1);
  EXPECT_EQ(write.err, "programmer-cli: write-flash -: File is empty\n");
  const CliRun read = Run({"read-flash", "-"}, {.out = CliStreams::kClosed});
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.err,
            "programmer-cli: read-flash -: The file could not be written\n"
            "programmer-cli: standard output could not be written\n");
  EXPECT_EQ(Content(In("chip.state")), state);
  EXPECT_EQ(FlashText(), flash);
}

// Files that are refused name their fault, before anything is written to the chip.
TEST_F(CliFileTarget, RefusedImageFilesSayWhy) {
  std::ofstream(In("checksum.hex")) << ":0400000001020304F2\n:0400040005060708D7\n:00000001FF\n";
  std::ofstream(In("cut.hex")) << ":0400000001020304F2\n";
  std::ofstream(In("large.hex")).close();
  fs::resize_file(In("large.hex"), 5 * 1024 * 1024);
  std::ofstream(In("checksum.srec")) << "S0030000FC\nS1050000010200\nS9030000FC\n";
  std::ofstream(In("image.dat"), std::ios::binary) << "\x0C\x94\x34\x00";
  const std::string elf = Content(std::string(QUINTAREL_HEX_FIXTURES) + "/formats.elf");
  std::ofstream(In("cut.elf"), std::ios::binary) << elf.substr(0, elf.size() / 2);
  const std::string hostObject = std::string(QUINTAREL_HEX_FIXTURES) + "/host.o";
  const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(zero, 0);
  const int unknown = ::open(In("image.dat").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(unknown, 0);
  const struct {
    std::string file;
    CliStreams streams;
    std::string err;
  } cases[] = {
      {In("checksum.srec"),
       {},
       "File " + In("checksum.srec") + ": S-record line 2 has a wrong checksum\n"},
      {In("image.dat"),
       {},
       "Cannot tell the format of file " + In("image.dat") + ": use .hex, .bin, .srec or .elf\n"},
      {In("cut.elf"), {}, "File " + In("cut.elf") + " is a damaged or truncated ELF file\n"},
      {hostObject, {}, "File " + hostObject + " is not an AVR ELF file\n"},
      {"-",
       {.in = unknown},
       "Cannot tell the format of standard input: it holds no Intel HEX, S-record or ELF\n"},
      {In("missing.hex"), {}, "Cannot open file " + In("missing.hex") + ": no such file\n"},
      {"/dev/zero", {}, "Cannot open file /dev/zero: not a regular file\n"},
      {In("large.hex"), {}, "Cannot open file " + In("large.hex") + ": too large\n"},
      {In("checksum.hex"), {}, "Line 2 of the file has a wrong checksum\n"},
      {In("cut.hex"), {}, "The file has no end record and may be incomplete\n"},
      {"-", {}, "File is empty\n"},
      {"-", {.in = zero}, "Standard input holds more than any image file\n"},
  };
  const std::string before = Content(In("chip.state"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const CliRun run = Run({"--no-erase", "write-flash", c.file}, c.streams);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "programmer-cli: write-flash " + c.file + ": " + c.err);
    EXPECT_EQ(Content(In("chip.state")), before);
  }
  ::close(zero);
  ::close(unknown);
}

// While one run holds the emulated chip, another on the same state file would lose its
// writes or the first run's: it is refused.
TEST_F(CliFileTarget, AStateFileInUseByAnotherRunRefusesTheRun) {
  VirtualClock clock;
  ProgrammerLineOpener holder(clock);
  OpenFailure reason;
  ASSERT_NE(holder.Open("sim:ATMega8:" + In("chip.state"), reason), nullptr) << reason;
  const CliRun run = Run({"read-id"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find(In("chip.state") + ": in use by another run of the emulated programmer"),
            std::string::npos)
      << run.err;
}

// A programmer with an ATMega8 behind it, played on a pseudo-terminal, that signals the
// program when it first sends the instruction named, before it answers it: the program is
// then in the middle of the command, a file's replacement pending for a read. The signal is
// pending before the reply is sent, so the program takes it before it can send another frame.
// It answers as much as a read or a write needs.
class InterruptingProgrammer {
 public:
  InterruptingProgrammer(int signal, std::uint8_t instruction)
      : signal_(signal), instruction_(instruction) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
      return;
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    path_ = ::ttyname(slave_);
    peer_ = std::thread([this] { Serve(); });
  }
  ~InterruptingProgrammer() {
    ::close(slave_);  // with no slave open, the peer's next read fails and it ends
    if (peer_.joinable()) {
      peer_.join();
    }
    ::close(master_);
  }
  InterruptingProgrammer(const InterruptingProgrammer&) = delete;
  InterruptingProgrammer& operator=(const InterruptingProgrammer&) = delete;

  const std::string& Path() const { return path_; }
  void Signals(pid_t program) { program_ = program; }
  // Once the program has ended: whether the signal was sent, and the frames that came after.
  bool Signalled() const { return signalled_; }
  int FramesAfterTheSignal() const { return framesAfter_; }

 private:
  void Serve() {
    std::vector<std::uint8_t> frame;
    std::uint8_t byte = 0;
    std::uint8_t previous = 0;
    while (::read(master_, &byte, 1) == 1) {
      frame.push_back(byte);
      const std::size_t length = frame[0] == 0xEE || frame[0] == 0xEF ? 2 : 4;
      if (frame.size() < length) {
        continue;
      }
      if (signalled_) {
        ++framesAfter_;
      } else if (frame[0] == instruction_) {
        // The program is told as soon as it has started; until then it cannot have sent this.
        while (program_ == 0) {
          std::this_thread::yield();
        }
        ::kill(program_, signal_);
        signalled_ = true;
      }
      std::vector<std::uint8_t> reply = frame;
      if (length == 4) {
        const std::uint8_t signature[] = {0x1E, 0x93, 0x07};
        // Data reads are blank, a busy poll reads ready, anything else echoes.
        const std::uint8_t data = frame[0] == 0x30   ? (frame[2] < 3 ? signature[frame[2]] : 0xFF)
                                  : frame[0] == 0xF0 ? 0x00
                                  : (frame[0] & 0xF0) == 0x20 || (frame[0] & 0xF0) == 0x50
                                      ? 0xFF
                                      : frame[2];
        reply = {previous, frame[0], frame[1], data};
        previous = frame[3];
      }
      if (::write(master_, reply.data(), reply.size()) != ssize_t(reply.size())) {
        return;
      }
      frame.clear();
    }
  }

  const int signal_;
  const std::uint8_t instruction_;
  std::atomic<pid_t> program_{0};
  std::atomic<bool> signalled_{false};
  std::atomic<int> framesAfter_{0};
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::thread peer_;
};

// A signal in the middle of a command stops it at the next frame: the program says what it
// cancelled and what that leaves, ends as a shell reports the signal, and the file named
// keeps its content with no temporary file beside it.
TEST_F(CliFileTarget, ASignalCancelsTheCommandAndLeavesTheFileAndNoTemporary) {
  std::ofstream(In("target.hex")) << "old";
  const std::string read = "programmer-cli: read-flash " + In("target.hex") + ": cancelled\n";
  const struct {
    std::vector<std::string> args;
    std::uint8_t instruction;  // sent as the signal comes
    int signal;
    int status;
    std::string err;
  } cases[] = {
      {{"read-flash", In("target.hex")}, 0x20, SIGINT, 130, read},
      {{"read-flash", In("target.hex")}, 0x28, SIGTERM, 143, read},
      {{"read-flash", In("target.hex")}, 0x20, SIGHUP, 129, read},
      // A first page loaded: the erase is done, the writing begun.
      {{"write-flash", kBlinkHex, "read-flash", In("target.hex")},
       0x40,
       SIGINT,
       130,
       "programmer-cli: write-flash " + kBlinkHex +
           ": cancelled: the flash memory is only partly written\n"},
      // At the last setting before the image is read: standard input, a pipe that nobody
      // writes to or closes, is then given up.
      {{"write-flash", "-"}, 0xEF, SIGINT, 130, "programmer-cli: write-flash -: cancelled\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + std::to_string(c.signal));
    InterruptingProgrammer programmer(c.signal, c.instruction);
    ASSERT_FALSE(programmer.Path().empty());
    std::vector<std::string> line{"--port", programmer.Path()};
    line.insert(line.end(), c.args.begin(), c.args.end());
    int silentInput[2];
    ASSERT_EQ(::pipe2(silentInput, O_CLOEXEC), 0);
    const CliRun run =
        RunProgrammerCli(line, {}, {.in = silentInput[0]},
                         [&programmer](pid_t program) { programmer.Signals(program); });
    ::close(silentInput[0]);
    ::close(silentInput[1]);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(programmer.Signalled());
    EXPECT_EQ(programmer.FramesAfterTheSignal(), 0) << "nothing after the frame it came at";
    EXPECT_EQ(Content(In("target.hex")), "old");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace quintarel
