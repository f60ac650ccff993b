// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliMain.h"
#include "tests/link/FakePortFinder.h"

namespace quintarel {
namespace {

struct InProcessRun {
  int status;
  std::string out;
  std::string err;
};

// The program in this process, on a made-up device tree.
InProcessRun RunCli(std::vector<std::string_view> args, PortFinder& finder,
                    const char* portSetting = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = ProgrammerCliMain(args, portSetting, finder, out, err, false);
  return {status, out.str(), err.str()};
}

FakePortFinder ThreeDevices() {
  SerialDevice second = AcmDevice(2, "A");
  second.byIdPath.clear();
  SerialDevice tenth = AcmDevice(10, "B");
  tenth.serialNumber.clear();
  FakePortFinder finder({tenth, ConverterDevice(0), second});
  finder.holders["/dev/ttyACM10"] = {.program = "minicom", .pid = "4242"};
  return finder;
}

TEST(PortsCommand, ListsTheAcmDevicesTheDefaultFirst) {
  FakePortFinder finder = ThreeDevices();
  const InProcessRun text = RunCli({"ports"}, finder);
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out,
            "/dev/ttyACM2 (default): no by-id name, USB 1209:0001, serial A, free\n"
            "/dev/ttyACM10: by-id /dev/serial/by-id/usb-Quintarel_ISP_B-if00, USB 1209:0001, no "
            "serial number, held by minicom (process 4242)\n");
  EXPECT_EQ(text.err, "");

  const InProcessRun json = RunCli({"--json", "ports"}, finder);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out,
            R"({"format":1,"commands":[{"command":"ports","ports":)"
            R"([{"path":"/dev/ttyACM2","by_id":null,"vendor_id":"1209","product_id":"0001",)"
            R"("serial":"A","driver":"cdc_acm","holder":null,"default":true},)"
            R"({"path":"/dev/ttyACM10","by_id":"/dev/serial/by-id/usb-Quintarel_ISP_B-if00",)"
            R"("vendor_id":"1209","product_id":"0001","serial":null,"driver":"cdc_acm",)"
            R"("holder":{"program":"minicom","pid":4242},"default":false}],"ok":true}],"ok":true})"
            "\n");
  EXPECT_EQ(json.err, "");
}

// A converter is no programmer: with it alone, nothing is found, and the run fails as one
// without a programmer does.
TEST(PortsCommand, WithoutAnAcmDeviceSaysSoAndFails) {
  FakePortFinder finder({ConverterDevice(0)});
  const InProcessRun text = RunCli({"ports"}, finder);
  EXPECT_EQ(text.status, 3);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "programmer-cli: ports: No USB CDC ACM serial device was found\n");

  const InProcessRun json = RunCli({"--json", "ports"}, finder);
  EXPECT_EQ(json.status, 3);
  const std::string error =
      R"({"message":"No USB CDC ACM serial device was found","status":3,"details":[]})";
  EXPECT_EQ(json.out, R"({"format":1,"commands":[{"command":"ports","ports":[],"ok":false,)"
                      R"("error":)" +
                          error + R"(}],"ok":false,"error":)" + error + "}\n");
  EXPECT_EQ(json.err, "programmer-cli: ports: No USB CDC ACM serial device was found\n");
}

// The finder's choice is the port when neither --port nor the setting names one. The made-up
// device is an emulated programmer, so that the run reaches a chip.
TEST(PortsCommand, TheFinderChoosesOnlyWhenNoPortIsNamed) {
  SerialDevice emulated = AcmDevice(0, "A");
  emulated.path = "sim:ATMega8";
  FakePortFinder finder({emulated});
  const struct {
    std::vector<std::string_view> args;
    const char* setting;
    std::string out;
  } cases[] = {
      {{"read-id"}, nullptr, "1E 93 07\n"},
      {{"read-id"}, "", "1E 93 07\n"},
      {{"read-id"}, "sim:ATMega88", "1E 93 0A\n"},
      {{"--port", "sim:ATMega16", "read-id"}, "sim:ATMega88", "1E 94 03\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const InProcessRun run = RunCli(c.args, finder, c.setting);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

}  // namespace
}  // namespace quintarel
