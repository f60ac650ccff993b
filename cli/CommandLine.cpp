// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <algorithm>
#include <cctype>

#include "cli/CliMessages.h"
#include "cli/FuseArguments.h"
#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

enum class Arguments { None, File, Fuses, OneByte };

struct CommandWord {
  std::string_view word;
  CommandKind kind;
  Arguments arguments;
};

constexpr std::array<CommandWord, 18> kCommands{{
    {"devices", CommandKind::Devices, Arguments::None},
    {"ports", CommandKind::Ports, Arguments::None},
    {"detect", CommandKind::Detect, Arguments::None},
    {"read-id", CommandKind::ReadId, Arguments::None},
    {"read-cal", CommandKind::ReadCal, Arguments::None},
    {"read-fuses", CommandKind::ReadFuses, Arguments::None},
    {"write-fuses", CommandKind::WriteFuses, Arguments::Fuses},
    {"verify-fuses", CommandKind::VerifyFuses, Arguments::Fuses},
    {"read-lock", CommandKind::ReadLock, Arguments::None},
    {"write-lock", CommandKind::WriteLock, Arguments::OneByte},
    {"verify-lock", CommandKind::VerifyLock, Arguments::OneByte},
    {"erase", CommandKind::Erase, Arguments::None},
    {"read-flash", CommandKind::ReadFlash, Arguments::File},
    {"write-flash", CommandKind::WriteFlash, Arguments::File},
    {"verify-flash", CommandKind::VerifyFlash, Arguments::File},
    {"read-eeprom", CommandKind::ReadEeprom, Arguments::File},
    {"write-eeprom", CommandKind::WriteEeprom, Arguments::File},
    {"verify-eeprom", CommandKind::VerifyEeprom, Arguments::File},
}};

struct SckRate {
  std::string_view text;
  std::uint8_t value;
};

// 500 divided by the rate in kHz, the value the programmer's SCK command takes.
constexpr std::array<SckRate, 5> kSckRates{
    {{"1MHz", 0x00}, {"250kHz", 0x02}, {"50kHz", 0x0A}, {"10kHz", 0x32}, {"2kHz", 0xFA}}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsElfName(std::string_view word) {
  return word.size() > 4 && EqualsIgnoringCase(word.substr(word.size() - 4), ".elf");
}

const CommandWord* FindCommandWord(std::string_view word) {
  const auto found = std::ranges::find(kCommands, word, &CommandWord::word);
  return found == kCommands.end() ? nullptr : &*found;
}

// The fuse bytes by their index in FuseArguments.
constexpr std::array<ConfigByte, 3> kFuseOrder{ConfigByte::LF, ConfigByte::HF, ConfigByte::EF};

// "lf", "hf", "ef" in any letter case: the fuse byte's index in FuseArguments.
std::optional<std::size_t> FuseIndex(std::string_view name) {
  constexpr std::array<std::string_view, 3> kNames{"lf", "hf", "ef"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoringCase(kNames[i], name)) {
      return i;
    }
  }
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(std::span<const std::string_view> args) : args_(args) {}

  ParsedCommandLine Run() {
    while (next_ < args_.size()) {
      const std::string_view word = args_[next_++];
      if (word.starts_with("-")) {
        TakeOption(word);
      } else {
        TakeCommand(word);
      }
    }
    if (result_.help || result_.version) {
      result_.error.clear();
    } else if (result_.error.empty() && result_.commands.empty()) {
      result_.error = "no command given";
    } else if (result_.options.json) {
      RefuseTwoWritersOfStandardOutput();
    }
    return std::move(result_);
  }

 private:
  // An image read to standard output and the JSON document cannot share it.
  void RefuseTwoWritersOfStandardOutput() {
    for (const Command& command : result_.commands) {
      const bool read =
          command.kind == CommandKind::ReadFlash || command.kind == CommandKind::ReadEeprom;
      if (read && command.file == kStandardStreamFile) {
        Fail("--json and " + std::string(CommandName(command.kind)) +
             " - would both write to standard output");
        return;
      }
    }
  }

  void Fail(std::string message) {
    if (result_.error.empty()) {
      result_.error = std::move(message);
    }
  }

  // The value of "--name VALUE" or "--name=VALUE".
  std::optional<std::string_view> OptionValue(std::string_view name, std::string_view inlineValue,
                                              bool hasInline) {
    if (hasInline) {
      return inlineValue;
    }
    if (next_ >= args_.size()) {
      Fail(std::string(name) + " needs a value");
      return std::nullopt;
    }
    return args_[next_++];
  }

  bool* FlagOption(std::string_view name) {
    CliOptions& options = result_.options;
    return name == "--no-erase"                  ? &options.noErase
           : name == "--no-verify"               ? &options.noVerify
           : name == "--quiet"                   ? &options.quiet
           : name == "--json"                    ? &options.json
           : name == "--verbose" || name == "-v" ? &options.verbose
           : name == "--force"                   ? &options.force
           : name == "--explain"                 ? &options.explain
           : name == "--version"                 ? &result_.version
           : name == "--help" || name == "-h"    ? &result_.help
                                                 : nullptr;
  }

  void TakeOption(std::string_view word) {
    const std::size_t equals = word.find('=');
    const bool hasInline = equals != std::string_view::npos;
    const std::string_view name = word.substr(0, equals);
    const std::string_view inlineValue = hasInline ? word.substr(equals + 1) : std::string_view{};
    CliOptions& options = result_.options;

    if (bool* flag = FlagOption(name)) {
      if (hasInline) {
        Fail(std::string(name) + " takes no value");
      }
      *flag = true;
    } else if (name == "--port") {
      if (auto value = OptionValue(name, inlineValue, hasInline)) {
        if (value->empty()) {
          Fail("--port needs a value");
        }
        options.port = std::string(*value);
      }
    } else if (name == "--device") {
      if (auto value = OptionValue(name, inlineValue, hasInline)) {
        TakeDevice(*value);
      }
    } else if (name == "--sck") {
      if (auto value = OptionValue(name, inlineValue, hasInline)) {
        TakeSck(*value);
      }
    } else if (name == "--voltage") {
      if (auto value = OptionValue(name, inlineValue, hasInline)) {
        TakeVoltage(*value);
      }
    } else if (name == "--format") {
      if (auto value = OptionValue(name, inlineValue, hasInline)) {
        TakeFormat(*value);
      }
    } else {
      Fail("unknown option " + std::string(word));
    }
  }

  void TakeDevice(std::string_view value) {
    if (EqualsIgnoringCase(value, "auto")) {
      result_.options.device.clear();
    } else if (const DeviceEntry* device = FindDeviceByName(value)) {
      result_.options.device = std::string(device->name);
    } else {
      Fail("unknown device " + std::string(value) + "; " +
           std::string(cli_text::kDeviceNamesListed));
    }
  }

  void TakeSck(std::string_view value) {
    if (EqualsIgnoringCase(value, "auto")) {
      result_.options.sckAuto = true;
      return;
    }
    for (const SckRate& rate : kSckRates) {
      if (EqualsIgnoringCase(rate.text, value)) {
        result_.options.sckValue = rate.value;
        return;
      }
    }
    Fail("--sck takes 1MHz, 250kHz, 50kHz, 10kHz, 2kHz or auto, not " + std::string(value));
  }

  void TakeVoltage(std::string_view value) {
    if (value == "3.3") {
      result_.options.voltageValue = 0;
    } else if (value == "5") {
      result_.options.voltageValue = 1;
    } else {
      Fail("--voltage takes 3.3 or 5, not " + std::string(value));
    }
  }

  void TakeFormat(std::string_view value) {
    std::string lower(value);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    result_.options.format = ParseFormatName(lower);
    if (!result_.options.format) {
      Fail("--format takes hex, bin or srec, not " + std::string(value));
    }
  }

  // The fuse and lock commands take the bytes of an ELF file's .fuse or .lock section when
  // their first argument names one.
  bool TakeElfFile(Command& command) {
    if (next_ >= args_.size() || !IsElfName(args_[next_])) {
      return false;
    }
    command.file = std::string(args_[next_++]);
    return true;
  }

  void TakeCommand(std::string_view word) {
    const CommandWord* found = FindCommandWord(word);
    if (found == nullptr) {
      Fail("unknown command " + std::string(word));
      return;
    }
    Command command{found->kind, {}, {}, {}};
    switch (found->arguments) {
      case Arguments::None:
        break;
      case Arguments::File:
        if (next_ >= args_.size() || args_[next_].empty()) {
          Fail(std::string(word) + " needs a file name");
          return;
        }
        command.file = std::string(args_[next_++]);
        break;
      case Arguments::OneByte:
        if (TakeElfFile(command)) {
          break;
        }
        if (next_ >= args_.size()) {
          Fail(std::string(word) + " needs the lock byte LB");
          return;
        }
        if (const ByteArgument lock = ReadByteArgument(ConfigByte::LB, args_[next_]); lock.value) {
          command.lock = *lock.value;
        } else {
          Fail(std::string(word) + ": " + lock.problem);
        }
        ++next_;
        break;
      case Arguments::Fuses:
        if (!TakeElfFile(command)) {
          TakeFuses(word, command.fuses);
        }
        break;
    }
    result_.commands.push_back(std::move(command));
  }

  // Up to three words up to the next option or command: LF [HF [EF]] in order, or NAME=BYTE.
  void TakeFuses(std::string_view word, FuseArguments& fuses) {
    const std::string command(word);
    std::size_t taken = 0;
    bool inOrder = false;
    while (taken < fuses.bytes.size() && next_ < args_.size() && !args_[next_].starts_with("-") &&
           FindCommandWord(args_[next_]) == nullptr) {
      const std::string_view argument = args_[next_++];
      const std::size_t equals = argument.find('=');
      const bool named = equals != std::string_view::npos;
      (named ? fuses.byName : inOrder) = true;
      if (fuses.byName && inOrder) {
        Fail(command + ": give the fuse bytes in order or by name, not both");
        return;
      }
      std::optional<std::size_t> index = taken;
      if (named) {
        index = FuseIndex(argument.substr(0, equals));
        if (!index) {
          Fail(command + ": " + std::string(argument.substr(0, equals)) +
               " is not a fuse byte (lf, hf or ef)");
          return;
        }
        if (fuses.bytes[*index]) {
          Fail(command + ": " + std::string(argument.substr(0, equals)) + " is given twice");
          return;
        }
      }
      const std::string_view byteWord = named ? argument.substr(equals + 1) : argument;
      if (const ByteArgument fuse = ReadByteArgument(kFuseOrder[*index], byteWord); fuse.value) {
        fuses.bytes[*index] = *fuse.value;
      } else {
        Fail(command + ": " + fuse.problem);
      }
      ++taken;
    }
    if (taken == 0) {
      Fail(command + " needs fuse bytes: LF [HF [EF]] in order, or by name as hf=D9");
    }
  }

  std::span<const std::string_view> args_;
  std::size_t next_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

std::string_view CommandName(CommandKind kind) {
  return std::ranges::find(kCommands, kind, &CommandWord::kind)->word;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  return Parser(args).Run();
}

std::string_view UsageText() {
  return R"(Usage: programmer-cli [--port PATH | --port sim:DEVICE[,BOARD][:STATEFILE]]
                      [--device NAME|auto] [--sck 1MHz|250kHz|50kHz|10kHz|2kHz|auto]
                      [--voltage 3.3|5] [--no-erase] [--no-verify] [--force] [--explain]
                      [--format hex|bin|srec] [--quiet] [--json] [-v|--verbose]
                      COMMAND [ARGS] [COMMAND [ARGS] ...]
       programmer-cli --help | --version

Commands run in the order given and stop at the first that fails.
  devices                 list the supported devices and the parts each entry stands for
  ports                   list the USB CDC ACM serial devices, the default port first
  detect                  identify the chip; its signature, calibration, fuses and lock byte
  read-id                 the three signature bytes
  read-cal                the calibration bytes
  read-fuses              the fuse bytes the chip has, as LF=.. HF=.. EF=..
  write-fuses FUSES       write fuse bytes and read them back
  verify-fuses FUSES      compare fuse bytes with these
  read-lock               the lock byte, as LB=..
  write-lock LB           write the lock byte and read it back
  verify-lock LB          compare the lock byte with this
  erase                   chip erase
  read-flash FILE         flash to an image file
  write-flash FILE        image file to flash (erases the chip first), then verify it
  verify-flash FILE       compare flash with an image file
  read-eeprom FILE        EEPROM to an image file
  write-eeprom FILE       image file to EEPROM, then verify it
  verify-eeprom FILE      compare EEPROM with an image file
Bytes are two hexadecimal digits, in any case. FUSES are as many bytes as the chip has, in the
order LF HF EF, or some of them by name, as hf=D9 or lf=E4 hf=D9: the others stay as they are.
FUSES and LB may also be an ELF file (FILE.elf): the bytes of its .fuse or .lock section.
Image files are Intel HEX, raw binary, S-record or (read only) the ELF file avr-gcc links: read
by their content, written by their extension (.bin, .srec/.s19, else Intel HEX).
A FILE of - is standard input, or for read-flash and read-eeprom standard output, which then
gets the file's text (Intel HEX unless --format says) and no success message.

Options:
  --port PATH             the programmer's serial port (default: $QUINTAREL_PORT, else the first
                          USB CDC ACM serial device that ports lists, else /dev/ttyACM0)
  --port sim:DEVICE[,BOARD][:STATEFILE]
                          the emulated programmer with DEVICE attached (sim:none: no chip); the chip
                          is loaded from STATEFILE when it exists and saved there at the end;
                          BOARD is crystal=FREQUENCY or clock=FREQUENCY, e.g. crystal=16MHz
  --device NAME|auto      the attached device, an entry or a part that devices lists, in any
                          letter case; refused when the chip's signature is another's;
                          auto (default) identifies it by its signature
  --sck RATE              SCK rate sent before the first chip command (default 250kHz);
                          auto: the fastest rate the chip answers at
  --voltage 3.3|5         target supply voltage sent before the first chip command (default 5)
  --no-erase              write-flash programs over the chip's content without erasing it
  --no-verify             write-flash and write-eeprom do not verify what they wrote
  --force                 write fuses or lock bits that can lock the chip out or change its clock,
                          and program a chip whose signature is not that of --device
  --explain               read-fuses also says the clock the fuses select
  --format hex|bin|srec   read and write image files in this format, whatever their content
                          or extension (binary standard input needs it)
  --quiet                 no progress bar and no success messages
  --json                  one JSON document on standard output instead of the text
  -v, --verbose           each command's frame count and time on standard error
  -h, --help              this text
  --version               the program's version

Exit status: 0 done, 1 a command failed, 2 usage error, 3 no programmer or port,
4 the chip does not answer, 5 a verify found differences, 128+N cancelled by signal N
(Ctrl-C: 130).
)";
}

}  // namespace quintarel
