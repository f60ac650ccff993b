// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace quintarel {
namespace {

ParsedCommandLine Parse(const std::vector<std::string_view>& args) {
  return ParseCommandLine(args);
}

struct GoodLine {
  std::vector<std::string_view> args;
  CliOptions options;
  std::vector<Command> commands;
};

CliOptions Defaults() {
  return {};
}

template <typename Change>
CliOptions With(Change change) {
  CliOptions options;
  change(options);
  return options;
}

const Command kReadId{CommandKind::ReadId, {}, {}};

TEST(CommandLine, GoodLinesGiveTheirOptionsAndCommandsInOrder) {
  const std::vector<GoodLine> lines = {
      {{"read-id"}, Defaults(), {kReadId}},
      {{"--port", "/dev/ttyACM1", "read-id"},
       With([](CliOptions& o) { o.port = "/dev/ttyACM1"; }),
       {kReadId}},
      {{"--port=sim:ATMega8:chip.state", "read-id"},
       With([](CliOptions& o) { o.port = "sim:ATMega8:chip.state"; }),
       {kReadId}},
      {{"--device", "atmega328p", "read-id"},
       With([](CliOptions& o) { o.device = "ATMega328P"; }),
       {kReadId}},
      {{"--device", "ATMega8", "--device", "auto", "read-id"}, Defaults(), {kReadId}},
      {{"--sck", "10kHz", "--voltage", "3.3", "read-id"},
       With([](CliOptions& o) {
         o.sckValue = 0x32;
         o.voltageValue = 0;
       }),
       {kReadId}},
      {{"--sck=1mhz", "read-id"}, With([](CliOptions& o) { o.sckValue = 0x00; }), {kReadId}},
      {{"--sck", "2kHz", "read-id"}, With([](CliOptions& o) { o.sckValue = 0xFA; }), {kReadId}},
      {{"read-id", "--no-erase", "--quiet", "--json"},
       With([](CliOptions& o) { o.noErase = o.quiet = o.json = true; }),
       {kReadId}},
      {{"-v", "read-id", "--no-verify"},
       With([](CliOptions& o) { o.verbose = o.noVerify = true; }),
       {kReadId}},
      // Blanks around a byte are dropped, as the windows drop them.
      {{"write-fuses", "e1", " D9", "fF\t", "verify-lock", " 3c ", "erase"},
       Defaults(),
       {{CommandKind::WriteFuses, {}, {{0xE1, 0xD9, 0xFF}}},
        {CommandKind::VerifyLock, {}, {}, 0x3C},
        {CommandKind::Erase, {}, {}}}},
      // Fuse bytes: as many as follow up to the next command or option, in order or by name.
      {{"write-fuses", "62", "read-id", "verify-fuses", "E1", "D9", "--quiet"},
       With([](CliOptions& o) { o.quiet = true; }),
       {{CommandKind::WriteFuses, {}, {{0x62}}},
        kReadId,
        {CommandKind::VerifyFuses, {}, {{0xE1, 0xD9}}}}},
      {{"write-fuses", "HF=d9", "verify-fuses", "ef=FF", "Lf=62"},
       Defaults(),
       {{CommandKind::WriteFuses, {}, {{std::nullopt, 0xD9}, true}},
        {CommandKind::VerifyFuses, {}, {{0x62, std::nullopt, 0xFF}, true}}}},
      // The fuse and lock bytes of an avr-gcc ELF file; --format for every image file.
      {{"write-fuses", "blink.elf", "verify-lock", "Blink.ELF", "--format", "bin"},
       With([](CliOptions& o) { o.format = ImageFormat::Binary; }),
       {{CommandKind::WriteFuses, "blink.elf", {}}, {CommandKind::VerifyLock, "Blink.ELF", {}}}},
      {{"--format=SREC", "read-flash", "out.hex"},
       With([](CliOptions& o) { o.format = ImageFormat::SRecord; }),
       {{CommandKind::ReadFlash, "out.hex", {}}}},
      // An argument slot takes the next word as it is, even when it looks like an option.
      {{"write-flash", "--quiet", "read-eeprom", "out.eep"},
       Defaults(),
       {{CommandKind::WriteFlash, "--quiet", {}}, {CommandKind::ReadEeprom, "out.eep", {}}}},
  };
  for (const GoodLine& line : lines) {
    const ParsedCommandLine parsed = Parse(line.args);
    SCOPED_TRACE(std::string(line.args.front()));
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.help);
    EXPECT_EQ(parsed.options, line.options);
    EXPECT_EQ(parsed.commands, line.commands);
  }
}

TEST(CommandLine, EveryCommandWordIsKnownWithItsArguments) {
  const ParsedCommandLine parsed =
      Parse({"devices", "detect",      "read-id",    "read-cal",     "read-fuses",  "write-fuses",
             "00",      "11",          "22",         "verify-fuses", "33",          "44",
             "55",      "read-lock",   "write-lock", "66",           "verify-lock", "77",
             "erase",   "read-flash",  "a",          "write-flash",  "b",           "verify-flash",
             "c",       "read-eeprom", "d",          "write-eeprom", "e",           "verify-eeprom",
             "f",       "ports"});
  ASSERT_EQ(parsed.error, "");
  const std::vector<CommandKind> kinds = {
      CommandKind::Devices,     CommandKind::Detect,       CommandKind::ReadId,
      CommandKind::ReadCal,     CommandKind::ReadFuses,    CommandKind::WriteFuses,
      CommandKind::VerifyFuses, CommandKind::ReadLock,     CommandKind::WriteLock,
      CommandKind::VerifyLock,  CommandKind::Erase,        CommandKind::ReadFlash,
      CommandKind::WriteFlash,  CommandKind::VerifyFlash,  CommandKind::ReadEeprom,
      CommandKind::WriteEeprom, CommandKind::VerifyEeprom, CommandKind::Ports};
  ASSERT_EQ(parsed.commands.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(parsed.commands[i].kind, kinds[i]) << i;
  }
  EXPECT_EQ(parsed.commands[6].fuses, (FuseArguments{{0x33, 0x44, 0x55}}));
  EXPECT_EQ(parsed.commands[9].lock, 0x77);
  EXPECT_EQ(parsed.commands[16].file, "f");
}

// --device keeps the entry's own name, whichever spelling or part named it, so that every
// message after it names the entry the chip is programmed as.
TEST(CommandLine, DeviceIsTheEntryOfItsNameOrOfAPartItStandsForInAnyCase) {
  const struct {
    std::string_view word, entry;
  } cases[] = {
      {"ATMega2560", "ATMega2560"},
      {"atmega2560", "ATMega2560"},
      {"ATMEGA2564RFR2", "ATMega2564RFR2"},
      {"ATmega8A", "ATMega8"},
      {"atmega8a", "ATMega8"},
      {"atmega644pa", "ATMega644"},
      {"ATMega644", "ATMega644"},
      {"ATmega644", "ATMega644A"},
      {"AT90USB1287", "AT90USB1286"},
      {"attiny13a", "ATTiny13"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = Parse({"--device", c.word, "read-id"});
    EXPECT_EQ(parsed.error, "") << c.word;
    EXPECT_EQ(parsed.options.device, c.entry) << c.word;
  }
}

TEST(CommandLine, UsageErrorsNameTheProblem) {
  struct BadLine {
    std::vector<std::string_view> args;
    std::string_view error;
  };
  const std::vector<BadLine> lines = {
      {{}, "no command given"},
      {{"--quiet"}, "no command given"},
      {{"flash-it"}, "unknown command flash-it"},
      {{"--loud", "read-id"}, "unknown option --loud"},
      {{"read-id", "--port"}, "--port needs a value"},
      {{"--port=", "read-id"}, "--port needs a value"},
      {{"--quiet=yes", "read-id"}, "--quiet takes no value"},
      {{"--device", "ATMega9", "read-id"},
       "unknown device ATMega9; programmer-cli devices lists the names"},
      {{"--device", "ATmega8 ", "read-id"}, "unknown device ATmega8 ;"},
      {{"--device=", "read-id"}, "unknown device ;"},
      {{"--sck", "3MHz", "read-id"},
       "--sck takes 1MHz, 250kHz, 50kHz, 10kHz, 2kHz or auto, not 3MHz"},
      {{"--voltage", "12", "read-id"}, "--voltage takes 3.3 or 5, not 12"},
      {{"write-fuses"}, "write-fuses needs fuse bytes: LF [HF [EF]] in order, or by name"},
      {{"verify-fuses", "--force"}, "verify-fuses needs fuse bytes"},
      {{"write-fuses", "E1", "hf=D9"},
       "write-fuses: give the fuse bytes in order or by name, not both"},
      {{"write-fuses", "lb=FF"}, "write-fuses: lb is not a fuse byte (lf, hf or ef)"},
      {{"write-fuses", "hf=D9", "HF=D8"}, "write-fuses: HF is given twice"},
      {{"write-fuses", "hf=D"},
       "write-fuses: high fuse byte HF: D has one digit only; give two hexadecimal digits, as D9"},
      {{"write-fuses", "hf=1FF"},
       "write-fuses: high fuse byte HF: 1FF has more than two digits; give two hexadecimal "
       "digits, as D9"},
      {{"write-fuses", "lf=0xE1"},
       "write-fuses: low fuse byte LF: 0xE1 holds a character that is no hexadecimal digit"},
      {{"verify-fuses", "ef="}, "verify-fuses: extended fuse byte EF: nothing is given"},
      {{"--json", "read-flash", "-"},
       "--json and read-flash - would both write to standard output"},
      {{"write-lock"}, "write-lock needs the lock byte LB"},
      {{"--format", "elf", "write-flash", "a.elf"}, "--format takes hex, bin or srec, not elf"},
      {{"read-flash"}, "read-flash needs a file name"},
      {{"write-eeprom", ""}, "write-eeprom needs a file name"},
      {{"write-fuses", "E1", "D9", "G0"},
       "write-fuses: extended fuse byte EF: G0 holds a character that is no hexadecimal digit"},
      {{"verify-lock", "F"}, "verify-lock: lock byte LB: F has one digit only"},
      {{"write-lock", "0FF"}, "write-lock: lock byte LB: 0FF has more than two digits"},
      {{"write-lock", "7Fabzzq"}, "write-lock: lock byte LB: 7Fabzzq holds a character"},
  };
  for (const BadLine& line : lines) {
    const ParsedCommandLine parsed = Parse(line.args);
    EXPECT_TRUE(parsed.error.starts_with(line.error)) << parsed.error << " / " << line.error;
  }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"--help"}, {"-h"}, {"read-id", "--help"}, {"flash-it", "--help"}}) {
    const ParsedCommandLine parsed = Parse(args);
    EXPECT_TRUE(parsed.help);
    EXPECT_EQ(parsed.error, "");
  }
  const ParsedCommandLine version = Parse({"flash-it", "--version"});
  EXPECT_TRUE(version.version);
  EXPECT_EQ(version.error, "");
}

}  // namespace
}  // namespace quintarel
