// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devices/DeviceTable.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonReader.h"

namespace quintarel {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> Parts(const DeviceEntry& entry) {
  return {entry.Variants().begin(), entry.Variants().end()};
}

TEST(DeviceListingRun, TextListsEveryEntryOnceTheManualListFirstInAlignedColumns) {
  const CliRun run = RunProgrammerCli({"devices"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  const auto table = DeviceTable();
  ASSERT_EQ(lines.size(), table.size());
  const auto manual = ManualDeviceNames();
  ASSERT_EQ(manual.size(), 35U);

  // Each column starts where the ATMega8's line has it, the longest name's two blanks after.
  const std::string& first = lines.front();
  const std::size_t signature = first.find("  1E") + 2;
  const std::size_t flash = first.find("  flash ");
  const std::size_t eeprom = first.find("  eeprom ");
  const std::size_t parts = first.find("  parts ");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    EXPECT_EQ(Words(line.substr(0, signature)),
              std::vector<std::string>{std::string(table[i].name)});
    EXPECT_EQ(line.substr(signature - 2, 4), "  1E");
    EXPECT_EQ(line.find("  flash "), flash);
    EXPECT_EQ(line.find("  eeprom "), eeprom);
    ASSERT_EQ(line.find("  parts "), parts);
    EXPECT_EQ(Words(line.substr(parts + 8)), Parts(table[i]));
  }
  EXPECT_EQ(signature, std::string_view("ATMega2564RFR2").size() + 2);
  // The manual choice list's 35 come first, whatever order that list gives them in.
  std::set<std::string> seeds(manual.begin(), manual.end());
  std::set<std::string> listedFirst;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    listedFirst.insert(Words(lines[i]).front());
  }
  EXPECT_EQ(listedFirst, seeds);

  // As the data sheets give them: signature, flash and EEPROM bytes.
  for (const char* expected : {
           "ATMega8         1E9307  flash   8192  eeprom  512  parts ATmega8 ATmega8A",
           "ATMega644       1E960A  flash  65536  eeprom 2048  parts ATmega644P ATmega644PA",
           "AT90USB1286     1E9782  flash 131072  eeprom 4096  parts AT90USB1286 AT90USB1287",
           "ATMega2564RFR2  1EA803  flash 262144  eeprom 8192  parts ATmega2564RFR2",
       }) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

TEST(DeviceListingRun, JsonIsOneValidDocumentWithEveryEntryAndItsParts) {
  const CliRun run = RunProgrammerCli({"--json", "devices"});
  ASSERT_EQ(run.status, 0);
  const std::optional<JsonValue> document = JsonReader::Read(run.out);
  ASSERT_TRUE(document.has_value()) << run.out;
  EXPECT_EQ(std::get<bool>((*document)["ok"].value), true);
  const JsonValue::Array& devices = (*document)["commands"].AsArray().at(0)["devices"].AsArray();
  const auto table = DeviceTable();
  ASSERT_EQ(devices.size(), table.size());
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const JsonValue& device = devices[i];
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(device["name"].AsString(), table[i].name);
    std::vector<std::string> parts;
    for (const JsonValue& part : device["parts"].AsArray()) {
      parts.push_back(part.AsString());
    }
    EXPECT_EQ(parts, Parts(table[i]));
    const JsonValue::Array& signature = device["signature"].AsArray();
    ASSERT_EQ(signature.size(), 3U);
    for (std::size_t b = 0; b < 3; ++b) {
      EXPECT_EQ(signature[b].AsNumber(), table[i].signature[b]);
    }
    EXPECT_EQ(device["flash_size"].AsNumber(), table[i].flashSize);
    EXPECT_EQ(device["eeprom_size"].AsNumber(), table[i].eepSize);
  }
}

// One lookup for --device and sim:: any letter case, and each part's own name where an entry
// stands for several. The signatures read back are the data sheets' for the part named.
TEST(DeviceNamesRun, DeviceAndSimulatorTakeAnyCaseAndThePartsNames) {
  const std::string unknownHint =
      "programmer-cli devices lists the names, each entry's and the parts it stands for\n";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"--port", "sim:atmega2560", "--device", "ATMEGA2560"}, 0, "1E 98 01\n", ""},
      {{"--port", "sim:ATmega8A", "--device", "atmega8"}, 0, "1E 93 07\n", ""},
      {{"--port", "sim:atmega8", "--device", "ATmega8A"}, 0, "1E 93 07\n", ""},
      {{"--port", "sim:atmega644pa", "--device", "ATmega644P"}, 0, "1E 96 0A\n", ""},
      {{"--port", "sim:ATMega644"}, 0, "1E 96 0A\n", ""},
      // The part ATmega644 is the ATMega644A entry's, not the ATMega644 entry of its name.
      {{"--port", "sim:ATmega644"}, 0, "1E 96 09\n", ""},
      {{"--port", "sim:ATmega644", "--device", "ATMega644"},
       1,
       "",
       "programmer-cli: read-id: the chip's signature 1E 96 09 is ATMega644A, not ATMega644; give "
       "--force to program it as ATMega644 all the same\n"},
      // Its factory fuses choose a crystal, which the board must then have.
      {{"--port", "sim:at90usb1287,crystal=8MHz"}, 0, "1E 97 82\n", ""},
      {{"--port", "sim:atmega9"},
       3,
       "",
       "programmer-cli: read-id: Controlles is not connected\n"
       "programmer-cli: read-id: programmer port sim:atmega9: no emulated device named "
       "\"atmega9\"\n"
       "programmer-cli: read-id: " +
           unknownHint},
      {{"--port", "sim:ATMega8", "--device", "ATmega9"},
       2,
       "",
       "programmer-cli: unknown device ATmega9; " + unknownHint +
           "Try 'programmer-cli --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> line = c.args;
    line.push_back("read-id");
    SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? " --device " + c.args[3] : ""));
    const CliRun run = RunProgrammerCli(line);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// detect names the entry, and the parts where they say more than its name; the bytes are the
// data sheets' signature and factory fuses.
TEST(DeviceNamesRun, DetectNamesTheEntryAndThePartsItStandsFor) {
  const struct {
    std::string port, text, parts;
  } cases[] = {
      {"sim:ATMega2560",
       "ATMega2560 controller is connected\nSignature: 1E 98 01\nCalibration: 9A\n"
       "Fuses: LF=62 HF=99 EF=FF\nLock: LB=FF\n",
       "ATmega2560"},
      {"sim:ATMega8",
       "ATMega8 (ATmega8/8A) controller is connected\nSignature: 1E 93 07\n"
       "Calibration: 9A 8C A3 95\nFuses: LF=E1 HF=D9\nLock: LB=FF\n",
       "ATmega8 ATmega8A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    const CliRun text = RunProgrammerCli({"--port", c.port, "detect"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, c.text);
    EXPECT_EQ(text.err, "");

    const CliRun json = RunProgrammerCli({"--port", c.port, "--json", "detect"});
    const std::optional<JsonValue> document = JsonReader::Read(json.out);
    ASSERT_TRUE(document.has_value()) << json.out;
    const JsonValue& detect = (*document)["commands"].AsArray().at(0);
    EXPECT_EQ(detect["device"].AsString(), c.port.substr(4));
    std::string parts;
    for (const JsonValue& part : detect["parts"].AsArray()) {
      parts += (parts.empty() ? "" : " ") + part.AsString();
    }
    EXPECT_EQ(parts, c.parts);
  }
}

}  // namespace
}  // namespace quintarel
