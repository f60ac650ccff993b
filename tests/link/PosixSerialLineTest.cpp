// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "link/Clock.h"
#include "link/OperationBracket.h"
#include "link/PortLocation.h"
#include "link/PosixSerialLine.h"
#include "link/ProgrammerPort.h"
#include "tests/OpenFailureSaid.h"
#include "tests/link/PtyPair.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::unique_ptr<SerialLine> OpenLine(const std::string& path) {
  PosixLineOpener opener;
  OpenFailure reason;
  auto line = opener.Open(path, reason);
  EXPECT_NE(line, nullptr) << reason;
  return line;
}

Bytes Complement(Bytes bytes) {
  for (std::uint8_t& byte : bytes) {
    byte = std::uint8_t(~byte);
  }
  return bytes;
}

// The first ACM device that is plugged in, else the first there could be.
TEST(PortLocation, TheDefaultIsAnAcmDevice) {
  EXPECT_TRUE(DefaultPortName().starts_with("/dev/ttyACM")) << DefaultPortName();
}

// Raw mode matters for 0x03 (interrupt), 0x0A and 0x0D (line ends), 0x11 and 0x13 (flow
// control), 0x7F (erase) and 0xFF: a cooked tty would act on them.
TEST(PosixSerialLine, EveryByteValueCrossesBothWaysUnchanged) {
  PtyPair pty;
  const std::unique_ptr<SerialLine> line = OpenLine(pty.Path());
  ASSERT_NE(line, nullptr);

  // The peer answers with complements, so a reply cannot be the tty echoing the frame.
  Bytes received;
  pty.StartPeer([&received](PtyPair& peer) {
    for (int frame = 0; frame < 64; ++frame) {
      const Bytes bytes = peer.Receive(4);
      received.insert(received.end(), bytes.begin(), bytes.end());
      peer.Send(Complement(bytes));
    }
  });
  Bytes replies;
  for (int value = 0; value < 256; value += 4) {
    const Bytes frame{std::uint8_t(value), std::uint8_t(value + 1), std::uint8_t(value + 2),
                      std::uint8_t(value + 3)};
    ASSERT_EQ(line->Write(frame.data(), 4), 4u);
    Bytes reply(4);
    ASSERT_EQ(line->Read(reply.data(), 4, std::chrono::seconds(1)), 4u)
        << "frame from byte " << value;
    replies.insert(replies.end(), reply.begin(), reply.end());
  }
  pty.JoinPeer();

  ASSERT_EQ(received.size(), 256u);
  for (int value = 0; value < 256; ++value) {
    EXPECT_EQ(received[value], value) << "sent byte " << value;
    EXPECT_EQ(replies[value], std::uint8_t(~value)) << "reply to byte " << value;
  }
}

TEST(PosixSerialLine, ShortReplyFailsAtTheDeadlineAndKeepsWhatArrived) {
  PtyPair pty;
  std::unique_ptr<SerialLine> line = OpenLine(pty.Path());
  ASSERT_NE(line, nullptr);
  ProgrammerPort port;
  port.Adopt(std::move(line));
  pty.StartPeer([](PtyPair& peer) {
    peer.Receive(4);
    peer.Send({0x11, 0x22, 0x33});
  });

  EXPECT_FALSE(port.Transfer(FrameBuffer{0xAC, 0x53, 0x00, 0x00}, 4));
  EXPECT_EQ(port.Reply(), (FrameBuffer{0x11, 0x22, 0x33, 0x00}));
}

TEST(PosixSerialLine, InputWaitingTellsUnreadBytesWithoutTakingThem) {
  PtyPair pty;
  auto line = OpenLine(pty.Path());
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->InputWaiting());
  pty.StartPeer([](PtyPair& peer) {
    peer.Receive(4);
    peer.Send({0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
  });

  const std::uint8_t frame[4] = {0x30, 0x00, 0x00, 0x00};
  line->Write(frame, 4);
  std::uint8_t reply[4] = {};
  ASSERT_EQ(line->Read(reply, 4, std::chrono::seconds(1)), 4u);
  pty.JoinPeer();
  EXPECT_TRUE(line->InputWaiting());
  EXPECT_TRUE(line->InputWaiting()) << "asking takes nothing";
  EXPECT_EQ(line->Read(reply, 4, std::chrono::milliseconds(0)), 2u);
  EXPECT_EQ(reply[0], 0x05);
  EXPECT_FALSE(line->InputWaiting());
}

// devpts gives a new pair the number, and so the node, of a pair closed before it; a device
// node made anew while the old one is still there, as udev makes one, has its own.
TEST(PosixSerialLine, InstanceIsTheDeviceNodeTheLineIsOpenOn) {
  const auto instanceOf = [](const std::string& path) {
    const std::unique_ptr<SerialLine> line = OpenLine(path);
    return line ? line->Instance() : std::nullopt;
  };
  PtyPair first;
  const std::optional<LineInstance> instance = instanceOf(first.Path());
  ASSERT_TRUE(instance.has_value());
  EXPECT_EQ(instanceOf(first.Path()), instance) << "opened again";
  PtyPair second;
  EXPECT_NE(instanceOf(second.Path()), instance);
}

// A programmer unplugged mid-frame must not cost the rest of the timeout; with ten minutes to
// wait, only the hang-up can end this read.
TEST(PosixSerialLine, VanishedPeerEndsTheReadAtOnce) {
  PtyPair pty;
  auto line = OpenLine(pty.Path());
  ASSERT_NE(line, nullptr);
  pty.StartPeer([](PtyPair& peer) {
    peer.Receive(4);
    peer.CloseMaster();
  });

  const std::uint8_t frame[4] = {0x30, 0x00, 0x00, 0x00};
  line->Write(frame, 4);
  std::uint8_t reply[4] = {};
  EXPECT_EQ(line->Read(reply, 4, std::chrono::minutes(10)), 0u);
}

TEST(PosixSerialLine, HeldPortIsRefusedUntilReleased) {
  PtyPair pty;
  PosixLineOpener opener;
  OpenFailure reason;
  auto first = opener.Open(pty.Path(), reason);
  ASSERT_NE(first, nullptr) << reason;

  EXPECT_EQ(opener.Open(pty.Path(), reason), nullptr);
  std::string self;
  std::getline(std::ifstream("/proc/self/comm"), self);
  EXPECT_EQ(reason.cause, OpenFailure::Cause::Held) << reason;
  EXPECT_EQ(reason.detail, self) << "the holder is named: " << reason;

  first.reset();
  EXPECT_NE(opener.Open(pty.Path(), reason), nullptr) << reason;
}

TEST(PosixSerialLine, UnusableDevicesAreRefusedWithAReason) {
  const std::string notATty = testing::TempDir() + "quintarel-not-a-tty";
  std::ofstream(notATty) << "x";
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {"/dev/quintarel-no-such-device", "no such device"},
      {notATty, "not a serial line"},
      {"/dev/null", "not a serial line"},
      {"/dev/ptmx", "the master side of a pseudo-terminal, not a serial line"},
  };
  for (const auto& c : cases) {
    PosixLineOpener opener;
    OpenFailure reason;
    EXPECT_EQ(opener.Open(c.path, reason), nullptr) << c.path;
    EXPECT_EQ(Said(reason), c.reason) << c.path;
  }
}

// The settings of the slave, as its master sees them: the line under test holds the slave
// exclusively.
termios SlaveSettings(const PtyPair& pty) {
  termios settings{};
  EXPECT_EQ(tcgetattr(pty.Master(), &settings), 0);
  return settings;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc) &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// A terminal left raw echoes nothing and takes no line ends: whatever way the line closes, the
// device gets back the settings it had before.
TEST(PosixSerialLine, TheDeviceGetsItsSettingsBackWhenTheLineCloses) {
  const auto closedBy = [](const std::string& how, PtyPair& pty) {
    PosixLineOpener opener;
    SteadyClock clock;
    ProgrammerLink link(opener, clock);
    link.portName = pty.Path();
    link.policy = how == "a cancel, the port kept open" ? PortPolicy::KeepOpen
                                                        : PortPolicy::ClosePerOperation;
    if (how == "its end") {
      OpenLine(pty.Path()).reset();
      return;
    }
    if (link.policy == PortPolicy::KeepOpen) {
      ASSERT_TRUE(ConnectProg(link));
    }
    RunOperation(link, FinalBreak::No, [&] {
      EXPECT_EQ(SlaveSettings(pty).c_lflag & (ICANON | ECHO), 0u) << "raw while open";
      if (how != "the operation's end") {
        link.port.Cancel();
      }
    });
    EXPECT_FALSE(link.port.IsOpen());
  };
  for (const std::string how :
       {"its end", "the operation's end", "a cancel", "a cancel, the port kept open"}) {
    SCOPED_TRACE(how);
    PtyPair pty;
    const termios before = SlaveSettings(pty);
    ASSERT_NE(before.c_lflag & ICANON, 0u) << "a new pty is cooked";
    closedBy(how, pty);
    EXPECT_TRUE(SameSettings(SlaveSettings(pty), before));
  }
}

// In a process whose controlling terminal is the pty's slave, that slave is refused by its own
// name and as /dev/tty, and keeps its settings.
TEST(PosixSerialLine, TheTerminalTheProgramRunsInIsRefused) {
  PtyPair pty;
  const termios before = SlaveSettings(pty);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int slave = open(pty.Path().c_str(), O_RDWR);
    if (setsid() < 0 || slave < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) {
      _exit(2);
    }
    int refused = 0;
    for (const char* path : {pty.Path().c_str(), "/dev/tty"}) {
      PosixLineOpener opener;
      OpenFailure reason;
      refused += opener.Open(path, reason) == nullptr &&
                 Said(reason) == "the terminal this program runs in, not a programmer";
    }
    _exit(refused == 2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no controlling terminal made; 1: not refused";
  EXPECT_TRUE(SameSettings(SlaveSettings(pty), before));
}

}  // namespace
}  // namespace quintarel
