// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <algorithm>
#include <cctype>

#include "devices/DeviceTable.h"
#include "hexfile/HexPair.h"

namespace quintarel {
namespace {

enum class Arguments { None, File, ThreeBytes, OneByte };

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
    {"write-fuses", CommandKind::WriteFuses, Arguments::ThreeBytes},
    {"verify-fuses", CommandKind::VerifyFuses, Arguments::ThreeBytes},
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

std::optional<std::uint8_t> ParseByteWord(std::string_view word) {
  const int value = word.size() == 2 ? HexPairValue(word, 0) : -1;
  if (value < 0) {
    return std::nullopt;
  }
  return std::uint8_t(value);
}

// Device names as the table spells them, found in any letter case.
std::optional<std::string> CanonicalDeviceName(std::string_view word) {
  for (const DeviceEntry& entry : DeviceTable()) {
    if (EqualsIgnoringCase(entry.name, word)) {
      return std::string(entry.name);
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
    if (result_.help) {
      result_.error.clear();
    } else if (result_.error.empty() && result_.commands.empty()) {
      result_.error = "no command given";
    }
    return std::move(result_);
  }

 private:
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
    return name == "--no-erase"  ? &options.noErase
           : name == "--quiet"   ? &options.quiet
           : name == "--json"    ? &options.json
           : name == "--force"   ? &options.force
           : name == "--explain" ? &options.explain
                                 : nullptr;
  }

  void TakeOption(std::string_view word) {
    const std::size_t equals = word.find('=');
    const bool hasInline = equals != std::string_view::npos;
    const std::string_view name = word.substr(0, equals);
    const std::string_view inlineValue = hasInline ? word.substr(equals + 1) : std::string_view{};
    CliOptions& options = result_.options;

    if (name == "--help" || name == "-h") {
      result_.help = true;
    } else if (bool* flag = FlagOption(name)) {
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
    } else {
      Fail("unknown option " + std::string(word));
    }
  }

  void TakeDevice(std::string_view value) {
    if (EqualsIgnoringCase(value, "auto")) {
      result_.options.device.clear();
    } else if (auto name = CanonicalDeviceName(value)) {
      result_.options.device = *name;
    } else {
      Fail("unknown device " + std::string(value) + " (the devices command lists them)");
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

  void TakeCommand(std::string_view word) {
    const auto found = std::ranges::find(kCommands, word, &CommandWord::word);
    if (found == kCommands.end()) {
      Fail("unknown command " + std::string(word));
      return;
    }
    Command command{found->kind, {}, {}};
    const std::size_t needed = found->arguments == Arguments::None         ? 0
                               : found->arguments == Arguments::ThreeBytes ? 3
                                                                           : 1;
    if (args_.size() - next_ < needed) {
      Fail(std::string(word) + " needs " +
           (found->arguments == Arguments::File         ? std::string("a file name")
            : found->arguments == Arguments::ThreeBytes ? std::string("three bytes LF HF EF")
                                                        : std::string("the lock byte LB")));
      return;
    }
    if (found->arguments == Arguments::File) {
      command.file = std::string(args_[next_++]);
      if (command.file.empty()) {
        Fail(std::string(word) + " needs a file name");
      }
    }
    for (std::size_t i = 0; i < needed && found->arguments != Arguments::File; ++i) {
      const std::string_view byteWord = args_[next_++];
      if (auto value = ParseByteWord(byteWord)) {
        command.bytes[i] = *value;
      } else {
        Fail(std::string(word) + ": " + std::string(byteWord) +
             " is not a byte of two hexadecimal digits");
      }
    }
    result_.commands.push_back(std::move(command));
  }

  std::span<const std::string_view> args_;
  std::size_t next_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  return Parser(args).Run();
}

std::string_view UsageText() {
  return R"(Usage: programmer-cli [--port PATH | --port sim:DEVICE[,BOARD][:STATEFILE]]
                      [--device NAME|auto] [--sck 1MHz|250kHz|50kHz|10kHz|2kHz|auto]
                      [--voltage 3.3|5] [--no-erase] [--quiet] [--json]
                      COMMAND [ARGS] [COMMAND [ARGS] ...]

Commands run in the order given and stop at the first that fails.
  devices                 list the supported devices (--json: one JSON array)
  ports                   list the USB CDC ACM serial devices, the default port first
                          (--json: one JSON array)
  detect                  identify the chip; its signature, calibration, fuses and lock byte
  read-id                 the three signature bytes
  read-cal                the calibration bytes
  read-fuses              the fuse bytes, as LF=.. HF=.. EF=..
  write-fuses LF HF EF    write the fuse bytes and read them back
  verify-fuses LF HF EF   compare the fuse bytes with these
  read-lock               the lock byte, as LB=..
  write-lock LB           write the lock byte and read it back
  verify-lock LB          compare the lock byte with this
  erase                   chip erase
  read-flash FILE         flash to an Intel HEX file
  write-flash FILE        Intel HEX file to flash (erases the chip first)
  verify-flash FILE       compare flash with an Intel HEX file
  read-eeprom FILE        EEPROM to an Intel HEX file
  write-eeprom FILE       Intel HEX file to EEPROM
  verify-eeprom FILE      compare EEPROM with an Intel HEX file
Bytes are two hexadecimal digits, in any case. A FILE of - is standard input, or for read-flash
and read-eeprom standard output, which then gets the file's text and no success message.

Options:
  --port PATH             the programmer's serial port (default: $QUINTAREL_PORT, else the first
                          USB CDC ACM serial device that ports lists, else /dev/ttyACM0)
  --port sim:DEVICE[,BOARD][:STATEFILE]
                          the emulated programmer with DEVICE attached (sim:none: no chip); the chip
                          is loaded from STATEFILE when it exists and saved there at the end;
                          BOARD is crystal=FREQUENCY or clock=FREQUENCY, e.g. crystal=16MHz
  --device NAME|auto      the attached device; auto (default) identifies it by its signature
  --sck RATE              SCK rate sent before the first chip command (default 250kHz);
                          auto: the fastest rate the chip answers at
  --voltage 3.3|5         target supply voltage sent before the first chip command (default 5)
  --no-erase              write-flash programs over the chip's content without erasing it
  --quiet                 no progress bar and no success messages
  --json                  devices, ports, detect and a failed verify print JSON
  --force                 write fuses or lock bits that can lock the chip out or change its clock
  --explain               read-fuses also says the clock the fuses select
  -h, --help              this text

Exit status: 0 when every command succeeded, 1 when one failed, 2 for a usage error.
)";
}

}  // namespace quintarel
