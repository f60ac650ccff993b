// SPDX-License-Identifier: MIT
#include "tests/reference/IoHeader.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace quintarel {
namespace {

constexpr const char* kHeaderFolder = "/usr/lib/avr/include/avr/";

// "ATmega" and the rest as avr-libc spells its file names.
constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
    {"AT90USB", "iousb"}, {"AT90CAN", "iocan"}, {"AT90PWM", "io90pwm"},
    {"ATmega", "iom"},    {"ATtiny", "iotn"},
};

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool IoHeadersInstalled() {
  return std::filesystem::exists(std::string(kHeaderFolder) + "io.h");
}

IoHeader ParseIoHeader(const std::vector<std::string>& texts) {
  static const std::regex define(R"(^\s*#\s*define\s+(\w+)\s+(.*?)\s*(/\*.*)?$)");
  static const std::regex bitMask(R"(^(?:\(unsigned char\))?\s*~_BV\((\d)\)$)");
  static const std::regex name(R"(FUSE_\w+)");
  IoHeader header;
  std::array<std::uint8_t, 3> signature{};
  int signatureBytes = 0;
  HeaderFuse current;
  std::map<std::string, int> bitOf;  // of the fuse byte being read
  for (const std::string& text : texts) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (!std::regex_match(line, m, define)) {
        continue;
      }
      const std::string key = m[1];
      const std::string value = m[2];
      std::smatch bit;
      if (key.starts_with("SIGNATURE_") && key.size() == 11 && key[10] >= '0' && key[10] <= '2') {
        signature[std::size_t(key[10] - '0')] = std::uint8_t(std::stoul(value, nullptr, 0));
        ++signatureBytes;
      } else if (key == "FUSE_MEMORY_SIZE") {
        header.fuseCount = std::stoi(value);
      } else if (key.ends_with("FUSE_DEFAULT")) {
        std::uint8_t result = 0xFF;
        if (value.find("FUSE_") == std::string::npos) {
          result =
              std::uint8_t(std::stoul(value.substr(value.find_first_of("0123456789")), nullptr, 0));
        }
        for (auto it = std::sregex_iterator(value.begin(), value.end(), name);
             it != std::sregex_iterator(); ++it) {
          if (const auto found = bitOf.find(it->str()); found != bitOf.end()) {
            result = std::uint8_t(result & ~(1u << found->second));
          }
        }
        current.defaultValue = result;
        header.fuses.push_back(current);
        current = {};
        bitOf.clear();
      } else if (key.starts_with("FUSE_") && std::regex_match(value, bit, bitMask)) {
        const int n = std::stoi(bit[1]);
        bitOf[key] = n;
        current.names[std::size_t(n)] = key.substr(5);
      }
    }
  }
  if (signatureBytes == 3) {
    header.signature = signature;
  }
  return header;
}

std::optional<IoHeader> LoadIoHeader(std::string_view part) {
  std::string file;
  for (const auto& [prefix, stem] : kPrefixes) {
    if (part.starts_with(prefix)) {
      file = std::string(stem);
      for (const char c : part.substr(prefix.size())) {
        file += char(std::tolower(static_cast<unsigned char>(c)));
      }
      break;
    }
  }
  const std::optional<std::string> text =
      file.empty() ? std::nullopt : ReadText(kHeaderFolder + file + ".h");
  if (!text) {
    return std::nullopt;
  }
  // The family headers it includes define for several parts under conditions, so only the
  // part's own definitions count.
  std::vector<std::string> texts{*text};
  return ParseIoHeader(texts);
}

}  // namespace quintarel
