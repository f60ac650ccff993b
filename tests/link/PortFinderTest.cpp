// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "link/OperationBracket.h"
#include "link/PortFinder.h"
#include "link/PortLocation.h"
#include "tests/link/FakePortFinder.h"

namespace quintarel {
namespace {

SerialDevice WithoutById(SerialDevice device) {
  device.byIdPath.clear();
  return device;
}

// The built-in serial port: a tty without a USB parent.
SerialDevice BuiltInPort() {
  return {.path = "/dev/ttyS0",
          .byIdPath = {},
          .driver = {},
          .number = std::uint64_t{4} << 32 | 64,
          .usbIds = std::nullopt,
          .serialNumber = {}};
}

std::vector<std::string> Paths(const std::vector<SerialDevice>& devices) {
  std::vector<std::string> paths;
  for (const SerialDevice& device : devices) {
    paths.push_back(device.path);
  }
  return paths;
}

TEST(PortFinder, ChoosesTheLowestNumberedAcmDeviceAndListsOnlyAcmDevices) {
  const struct {
    const char* name;
    std::vector<SerialDevice> devices;
    std::vector<std::string> candidates;
    std::string chosenById;
  } cases[] = {
      {"none", {}, {}, ""},
      {"only a built-in port", {BuiltInPort()}, {}, ""},
      {"one ACM", {AcmDevice(0, "A1")}, {"/dev/ttyACM0"}, "usb-Quintarel_ISP_A1-if00"},
      // By number, not by name, where ttyACM10 sorts before ttyACM2.
      {"ACM10 listed before ACM2",
       {AcmDevice(10, "B"), AcmDevice(2, "A")},
       {"/dev/ttyACM2", "/dev/ttyACM10"},
       "usb-Quintarel_ISP_A-if00"},
      {"a converter beside an ACM",
       {ConverterDevice(0), BuiltInPort(), AcmDevice(1, "A1")},
       {"/dev/ttyACM1"},
       "usb-Quintarel_ISP_A1-if00"},
      {"no by-id link", {WithoutById(AcmDevice(0, "A1"))}, {"/dev/ttyACM0"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePortFinder finder(c.devices);
    EXPECT_EQ(Paths(ProgrammerCandidates(finder)), c.candidates);
    const PortChoice choice = ChoosePort(finder);
    EXPECT_EQ(choice.found, c.candidates.size());
    EXPECT_EQ(choice.portName,
              c.candidates.empty() ? MissingProgrammerPortName() : c.candidates.front());
    EXPECT_EQ(choice.byIdPath, c.chosenById.empty() ? "" : "/dev/serial/by-id/" + c.chosenById);
  }
}

// Stands for the tty opener: records the names it was asked for and opens none.
struct RecordingOpener : LineOpener {
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& reason) override {
    names.push_back(name);
    reason = OpenFailure(OpenFailure::Cause::NoDevice);
    return nullptr;
  }
  std::vector<std::string> names;
};

// A programmer plugged in while the program runs is found at the next opening.
TEST(PortFinder, EveryOpeningAsksTheFinderAnew) {
  RecordingOpener opener;
  SteadyClock clock;
  ProgrammerLink link(opener, clock);
  FakePortFinder finder;
  link.portFinder = &finder;

  EXPECT_FALSE(ConnectProg(link));
  EXPECT_EQ(link.portChoice.found, 0u);
  finder.devices = {AcmDevice(3, "A1"), AcmDevice(4, "B2")};
  EXPECT_FALSE(ConnectProg(link));
  EXPECT_EQ(link.portChoice.found, 2u);
  EXPECT_EQ(opener.names, (std::vector<std::string>{MissingProgrammerPortName(), "/dev/ttyACM3"}));
  ASSERT_TRUE(link.lastOpenFailure);
  EXPECT_EQ(link.lastOpenFailure->cause, OpenFailure::Cause::NoDevice);
}

// Whatever the machine has plugged in (on CI: nothing), the system's finder lists and chooses
// without failing, and the default port is its choice.
TEST(PortFinder, TheSystemsFinderListsWhatever) {
  PortFinder& finder = SystemPortFinder();
  for (const SerialDevice& device : finder.Devices()) {
    EXPECT_FALSE(device.path.empty());
  }
  EXPECT_EQ(DefaultPortName(), ChoosePort(finder).portName);
}

}  // namespace
}  // namespace quintarel
