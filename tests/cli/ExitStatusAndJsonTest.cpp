// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// The JSON document of a run: its commands' objects and, after a failure, the run's error.
std::string Document(const std::string& commands, const std::string& error = "") {
  return R"({"format":1,"commands":[)" + commands + "]," +
         (error.empty() ? R"("ok":true})" : R"("ok":false,"error":)" + error + "}");
}

std::string Error(const std::string& message, int status, const std::string& details = "") {
  return R"({"message":")" + message + R"(","status":)" + std::to_string(status) +
         R"(,"details":[)" + details + "]}";
}

// One object of a command that failed with error.
std::string Failed(const std::string& members, const std::string& error) {
  return "{" + members + R"("ok":false,"error":)" + error + "}";
}

// Every run here is as a script makes it, with --json: its exit status, the document on
// standard output and the first line on standard error.
TEST(ExitStatusAndJson, EachOutcomeHasItsStatusAndItsDocument) {
  std::string pattern = fs::temp_directory_path() / "quintarel-cli-status-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const std::string four = (folder / "four.hex").string();
  const std::string other = (folder / "other.hex").string();
  std::ofstream(four) << ":0400000001020304F2\n:00000001FF\n";
  std::ofstream(other) << ":0400000001FF03FFFA\n:00000001FF\n";
  const std::string noTty = (folder / "no-such-tty").string();

  const std::string mismatch =
      "the chip's signature 1E 93 07 is ATMega8, not ATMega16; give --force to program it as "
      "ATMega16 all the same";
  const std::string refusedEf = "ATMega8 has no extended fuse byte EF";
  const std::string refusedHf = "ATTiny12 has no high fuse byte HF";
  const std::string differ = R"("First difference at 0x0001: file FF, chip 02; 2 bytes differ")";
  const std::string differences = R"("count":2,"differences":[{"address":1,"file":255,"chip":2},)"
                                  R"({"address":3,"file":255,"chip":4}],)";
  const std::string notConnected = Error("Controlles is not connected", 3,
                                         R"("programmer port )" + noTty + R"(: no such device")");
  const struct {
    std::string device;               // the emulated chip, or a port name that is not "sim:"
    std::vector<std::string> before;  // a run first, on the same chip
    std::vector<std::string> args;
    int status;
    std::string json;
    std::string errFirst;
  } cases[] = {
      {"ATMega8",
       {},
       {"read-id"},
       0,
       Document(R"({"command":"read-id","signature":[30,147,7],"ok":true})"),
       ""},
      {"ATMega8",
       {},
       {"detect"},
       0,
       Document(R"({"command":"detect","device":"ATMega8","parts":["ATmega8","ATmega8A"],)"
                R"("signature":[30,147,7],)"
                R"("calibration":[154,140,163,149],"lf":225,"hf":217,"lb":255,"ok":true})"),
       ""},
      {"ATMega8",
       {},
       {"--sck", "auto", "read-fuses", "--explain", "read-lock"},
       0,
       Document(R"({"command":"read-fuses","sck_hz":250000,"lf":225,"hf":217,)"
                R"("clock":"Internal RC oscillator 1 MHz","ok":true},)"
                R"({"command":"read-lock","lb":255,"ok":true})"),
       ""},
      {"ATTiny12",
       {},
       {"read-fuses", "read-cal", "erase"},
       0,
       Document(R"({"command":"read-fuses","lf":82,"ok":true},)"
                R"({"command":"read-cal","calibration":[154],"ok":true},)"
                R"({"command":"erase","ok":true})"),
       ""},
      {"ATMega8",
       {},
       {"write-flash", four, "--no-verify", "write-eeprom", four},
       0,
       Document(R"({"command":"write-flash","file":")" + four +
                R"(","verified":false,"ok":true},)" + R"({"command":"write-eeprom","file":")" +
                four + R"(","verified":false,"ok":true})"),
       ""},
      {"ATMega8",
       {},
       {"write-flash", four},
       0,
       Document(R"({"command":"write-flash","file":")" + four + R"(","verified":true,"ok":true})"),
       ""},
      // Written over without an erase, the chip keeps bits the file would set: the verify
      // after the write finds them.
      {"ATMega8",
       {"write-flash", four},
       {"--no-erase", "write-flash", other},
       5,
       Document(Failed(R"("command":"write-flash","file":")" + other + R"(",)" + differences +
                           R"("verified":false,)",
                       Error("Verification failed", 5, differ)),
                Error("Verification failed", 5, differ)),
       "programmer-cli: write-flash " + other + ": Verification failed"},
      {"ATMega8",
       {},
       {"verify-lock", "3E", "erase"},
       5,
       Document(Failed(R"("command":"verify-lock","lb":255,)",
                       Error("Verification failed", 5, R"("Read: LB=FF")")),
                Error("Verification failed", 5, R"("Read: LB=FF")")),
       "programmer-cli: verify-lock: Verification failed"},
      {"ATMega8",
       {},
       {"write-fuses", "E1", "D9", "FF"},
       2,
       Document(Failed(R"("command":"write-fuses",)", Error(refusedEf, 2)), Error(refusedEf, 2)),
       "programmer-cli: write-fuses: " + refusedEf},
      {"ATTiny12",
       {},
       {"verify-fuses", "hf=D9"},
       2,
       Document(Failed(R"("command":"verify-fuses",)", Error(refusedHf, 2)), Error(refusedHf, 2)),
       "programmer-cli: verify-fuses: " + refusedHf},
      {"ATMega8",
       {},
       {"--device", "ATMega16", "read-id"},
       1,
       Document(Failed(R"("command":"read-id",)", Error(mismatch, 1)), Error(mismatch, 1)),
       "programmer-cli: read-id: " + mismatch},
      {"none",
       {},
       {"read-id"},
       4,
       Document(Failed(R"("command":"read-id",)", Error("The controller does not answer", 4)),
                Error("The controller does not answer", 4)),
       "programmer-cli: read-id: The controller does not answer"},
      {noTty,
       {},
       {"read-id"},
       3,
       Document(Failed(R"("command":"read-id",)", notConnected), notConnected),
       "programmer-cli: read-id: Controlles is not connected"},
      {"ATMega8",
       {},
       {"read-id", "flash-it"},
       2,
       Document("", Error("unknown command flash-it", 2)),
       "programmer-cli: unknown command flash-it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + " " + c.args.front());
    const bool emulated = !c.device.starts_with("/");
    const std::string state = (folder / (c.device + ".state")).string();
    fs::remove(state);
    const std::string port =
        emulated ? "--port=sim:" + c.device + (c.device == "none" ? "" : ":" + state)
                 : "--port=" + c.device;
    if (!c.before.empty()) {
      std::vector<std::string> before{port};
      before.insert(before.end(), c.before.begin(), c.before.end());
      ASSERT_EQ(RunProgrammerCli(before).status, 0);
    }
    std::vector<std::string> line{port, "--json"};
    line.insert(line.end(), c.args.begin(), c.args.end());
    const CliRun run = RunProgrammerCli(line);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.json + "\n");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.errFirst);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quintarel
