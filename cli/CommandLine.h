// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hexfile/ImageFormats.h"

namespace quintarel {

enum class CommandKind {
  Devices,
  Ports,
  Detect,
  ReadId,
  ReadCal,
  ReadFuses,
  WriteFuses,
  VerifyFuses,
  ReadLock,
  WriteLock,
  VerifyLock,
  Erase,
  ReadFlash,
  WriteFlash,
  VerifyFlash,
  ReadEeprom,
  WriteEeprom,
  VerifyEeprom,
};

// A memory command's file argument that stands for standard input (write-, verify-) or
// standard output (read-).
inline constexpr std::string_view kStandardStreamFile = "-";

// The fuse commands' bytes, by ConfigByte: LF, HF, EF. Given in order they are the first ones;
// by name (lf=62 hf=D9) any of them, the others left as the chip holds them.
struct FuseArguments {
  std::array<std::optional<std::uint8_t>, 3> bytes{};
  bool byName = false;
  friend bool operator==(const FuseArguments&, const FuseArguments&) = default;
};

struct Command {
  CommandKind kind;
  // The memory commands' file; for the fuse and lock commands, an ELF file whose .fuse or
  // .lock section gives the bytes instead.
  std::string file;
  FuseArguments fuses;  // the fuse commands'
  std::uint8_t lock{};  // the lock commands'
  friend bool operator==(const Command&, const Command&) = default;
};

// The command's word, as the command line spells it: "write-flash".
std::string_view CommandName(CommandKind kind);

struct CliOptions {
  std::optional<std::string> port;  // none: the port the windows use
  std::string device;               // the entry's name as the table spells it; empty for auto
  std::uint8_t sckValue = 0x02;     // 250 kHz
  std::uint8_t voltageValue = 1;    // 5 V
  bool sckAuto = false;             // find the fastest rate the chip answers at
  bool noErase = false;
  bool noVerify = false;  // write-flash and write-eeprom do not verify what they wrote
  bool quiet = false;
  bool json = false;
  bool verbose = false;  // each command's frame count and time on standard error
  bool force = false;    // write what can lock the chip out; program a chip --device does not name
  bool explain = false;  // read-fuses says the clock they select
  // --format: how image files are read and read-flash/read-eeprom files written; none for the
  // content's own (by the extension when written).
  std::optional<ImageFormat> format;
  friend bool operator==(const CliOptions&, const CliOptions&) = default;
};

struct ParsedCommandLine {
  CliOptions options;
  std::vector<Command> commands;
  bool help = false;
  bool version = false;
  std::string error;  // a usage error in words; empty when the line is good
};

// The arguments after the program name. Options may stand wherever a command could; an
// argument slot takes the next word whatever it looks like, so files may start with "-".
// The first problem is the error; --help (or else --version) anywhere still asks for its text.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The synopsis and a line per command and option.
std::string_view UsageText();

}  // namespace quintarel
