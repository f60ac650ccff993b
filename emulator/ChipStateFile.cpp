// SPDX-License-Identifier: MIT
#include "emulator/ChipStateFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "hexfile/FileReplacement.h"
#include "hexfile/RegularFileText.h"

namespace quintarel {
namespace {

constexpr std::size_t kRowBytes = 16;

// Far above the state of the largest chip (some 500 KB), so that only what is no state file
// reaches it.
constexpr std::size_t kLargestStateText = 4 * 1024 * 1024;

using Cause = OpenFailure::Cause;

// The first line of a state that ends in an end line, "chip-state 2"; a file without it was
// written before there were end lines.
constexpr std::string_view kHeadKey = "chip-state";
constexpr std::string_view kFormat = "2";

// The lines every state holds, whatever its memories: an earlier file without an end line is
// taken only when it holds them all.
constexpr std::string_view kWholeStateKeys[] = {"fuses", "lock", "calibration"};

// CRC-32 (the polynomial of zip and PNG), over the text before the end line.
std::uint32_t Crc32(std::string_view text) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

std::size_t LineCount(std::string_view text) {
  return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

Cause ReadProblemCause(FileReadProblem problem) {
  switch (problem) {
    case FileReadProblem::NotRegularFile:
      return Cause::NotRegularFile;
    case FileReadProblem::TooLarge:
      return Cause::StateTooLarge;
    default:
      return Cause::StateUnreadable;
  }
}

std::string ReplacementProblemText(const FileReplacement& replacement) {
  if (replacement.Problem() == ReplacementProblem::NotRegularFile) {
    return "not a regular file";
  }
  if (replacement.Error() != 0) {
    return std::strerror(replacement.Error());
  }
  return "cannot be written";
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

void FormatMemory(std::string& text, const char* key, const std::vector<std::uint8_t>& memory) {
  for (std::size_t row = 0; row < memory.size(); row += kRowBytes) {
    const auto begin = memory.begin() + std::ptrdiff_t(row);
    const auto end = memory.begin() + std::ptrdiff_t(std::min(row + kRowBytes, memory.size()));
    if (std::all_of(begin, end, [](std::uint8_t byte) { return byte == 0xFF; })) {
      continue;
    }
    text += key;
    text += ' ' + Hex(unsigned(row), 4);
    for (auto byte = begin; byte != end; ++byte) {
      text += ' ' + Hex(*byte, 2);
    }
    text += '\n';
  }
}

bool ParseHex(std::string_view word, unsigned& value) {
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, value, 16);
  return !word.empty() && error == std::errc() && stop == end;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
      return words;
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(" \t\r"), line.size());
    words.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
}

// The chip's state as a file describes it, built up before anything is applied.
struct ChipState {
  std::vector<std::uint8_t> flash, eeprom;
  std::uint8_t fuses[3];
  std::uint8_t lockByte;
  std::array<std::uint8_t, 4> calibration;
};

// Reads bytes from words[first] on; false when one is not two hex digits.
bool ParseBytes(const std::vector<std::string_view>& words, std::size_t first,
                std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = first; i < words.size(); ++i) {
    unsigned value = 0;
    if (words[i].size() != 2 || !ParseHex(words[i], value)) {
      return false;
    }
    bytes.push_back(std::uint8_t(value));
  }
  return true;
}

// Whether the end line "end LINES CRC" holds the count and the CRC-32 of the text before it.
bool EndLineMatches(const std::vector<std::string_view>& words, std::string_view before) {
  unsigned lines = 0;
  unsigned crc = 0;
  return words.size() == 3 && ParseHex(words[1], lines) && ParseHex(words[2], crc) &&
         lines == LineCount(before) && crc == Crc32(before);
}

// What is wrong with the line, or nothing.
std::optional<OpenFailure> ParseLine(const std::vector<std::string_view>& words,
                                     const EmulatedChip& chip, ChipState& state, bool& deviceSeen) {
  const std::string_view key = words[0];
  if (key == "device") {
    if (words.size() != 2) {
      return OpenFailure(Cause::DeviceLineNotOneName);
    }
    if (words[1] != chip.Device().name) {
      return OpenFailure(Cause::StateOfOtherDevice, std::string(words[1]),
                         std::string(chip.Device().name));
    }
    deviceSeen = true;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  const bool isMemory = key == "flash" || key == "eeprom";
  if (!ParseBytes(words, isMemory ? 2 : 1, bytes)) {
    return OpenFailure(Cause::ByteNotHex);
  }
  if (key == "fuses" && bytes.size() == 3) {
    std::copy(bytes.begin(), bytes.end(), state.fuses);
  } else if (key == "lock" && bytes.size() == 1) {
    state.lockByte = bytes[0];
  } else if (key == "calibration" && bytes.size() == 4) {
    std::copy(bytes.begin(), bytes.end(), state.calibration.begin());
  } else if (isMemory && words.size() > 2) {
    std::vector<std::uint8_t>& memory = key == "flash" ? state.flash : state.eeprom;
    unsigned address = 0;
    if (!ParseHex(words[1], address) || address > memory.size() ||
        bytes.size() > memory.size() - address) {
      return OpenFailure(key == "flash" ? Cause::AddressOutsideFlash : Cause::AddressOutsideEeprom);
    }
    std::copy(bytes.begin(), bytes.end(), memory.begin() + std::ptrdiff_t(address));
  } else {
    return OpenFailure(Cause::NotStateLine);
  }
  return std::nullopt;
}

}  // namespace

std::string FormatChipState(const EmulatedChip& chip) {
  std::string text = std::string(kHeadKey) + ' ' + std::string(kFormat) + '\n';
  text += "device " + std::string(chip.Device().name) + '\n';
  text += "fuses " + Hex(chip.lowFuse, 2) + ' ' + Hex(chip.highFuse, 2) + ' ' +
          Hex(chip.extendedFuse, 2) + '\n';
  text += "lock " + Hex(chip.lockByte, 2) + '\n';
  text += "calibration";
  for (std::uint8_t byte : chip.calibration) {
    text += ' ' + Hex(byte, 2);
  }
  text += '\n';
  FormatMemory(text, "flash", chip.flash);
  FormatMemory(text, "eeprom", chip.eeprom);
  text += "end " + Hex(unsigned(LineCount(text)), 1) + ' ' + Hex(Crc32(text), 8) + '\n';
  return text;
}

bool ParseChipState(std::string_view text, EmulatedChip& chip, OpenFailure& failure) {
  ChipState state{std::vector<std::uint8_t>(chip.flash.size(), 0xFF),
                  std::vector<std::uint8_t>(chip.eeprom.size(), 0xFF),
                  {chip.lowFuse, chip.highFuse, chip.extendedFuse},
                  chip.lockByte,
                  chip.calibration};
  bool deviceSeen = false;
  bool headSeen = false;  // the state ends in an end line
  bool endSeen = false;
  std::vector<std::string_view> keysSeen;
  const std::string_view whole = text;
  std::size_t number = 0;
  while (!text.empty() && !endSeen) {
    ++number;
    const std::size_t offset = whole.size() - text.size();
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string_view> words = Words(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (words.empty()) {
      continue;
    }
    if (number == 1 && words.size() == 2 && words[0] == kHeadKey && words[1] == kFormat) {
      headSeen = true;
      continue;
    }
    // A head line elsewhere, or of a later format; an end line in a state that has none.
    if (words[0] == kHeadKey || (!headSeen && words[0] == "end")) {
      failure = OpenFailure(Cause::NotStateLine);
      failure.line = number;
      return false;
    }
    if (words[0] == "end") {
      if (!EndLineMatches(words, whole.substr(0, offset))) {
        failure = OpenFailure(Cause::StateAltered);
        return false;
      }
      endSeen = true;
      continue;
    }
    if (std::optional<OpenFailure> wrong = ParseLine(words, chip, state, deviceSeen)) {
      failure = std::move(*wrong);
      failure.line = number;
      return false;
    }
    keysSeen.push_back(words[0]);
  }
  if (headSeen && !endSeen) {
    failure = OpenFailure(Cause::StateCut);
    return false;
  }
  // Nothing follows the end line but what an editor may add: a line end, blanks.
  if (endSeen && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    failure = OpenFailure(Cause::StateAltered);
    return false;
  }
  if (!deviceSeen) {
    failure = OpenFailure(Cause::NoDeviceLine);
    return false;
  }
  for (const std::string_view key : kWholeStateKeys) {
    if (std::find(keysSeen.begin(), keysSeen.end(), key) == keysSeen.end()) {
      failure = OpenFailure(Cause::StateLineMissing, std::string(key));
      return false;
    }
  }
  // Bits the chip lacks hold 1, whatever an older or hand-written file says of them.
  const ChipProgramming& programming = chip.Device().programming;
  const auto ownBits = [&programming](ConfigByte byte, std::uint8_t value) {
    return std::uint8_t(value | ~programming.Config(byte).bits);
  };
  chip.flash = std::move(state.flash);
  chip.eeprom = std::move(state.eeprom);
  chip.lowFuse = ownBits(ConfigByte::LF, state.fuses[0]);
  chip.highFuse = ownBits(ConfigByte::HF, state.fuses[1]);
  chip.extendedFuse = ownBits(ConfigByte::EF, state.fuses[2]);
  chip.lockByte = ownBits(ConfigByte::LB, state.lockByte);
  chip.calibration = state.calibration;
  return true;
}

bool LoadChipState(const std::string& path, EmulatedChip& chip, OpenFailure& failure) {
  std::string text;
  if (const FileReadProblem problem = ReadRegularFileText(path, kLargestStateText, text);
      problem != FileReadProblem::None) {
    failure = OpenFailure::OfFile(path, ReadProblemCause(problem));
    return false;
  }
  if (!ParseChipState(text, chip, failure)) {
    failure.file = path;
    return false;
  }
  return true;
}

bool SaveChipState(const EmulatedChip& chip, const std::string& path, std::string& reason) {
  FileReplacement replacement(path);
  if (replacement.Commit(FormatChipState(chip))) {
    return true;
  }
  reason = path + ": " + ReplacementProblemText(replacement);
  return false;
}

}  // namespace quintarel
