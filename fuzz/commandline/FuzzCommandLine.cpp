// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// The input's words, one between each NUL byte and the next, as argv holds them.
std::vector<std::string_view> Words(std::string_view input) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    words.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> args =
      Words(std::string_view(reinterpret_cast<const char*>(data), size));
  // Any line at all is parsed without a sanitizer's report.
  static_cast<void>(quintarel::ParseCommandLine(args));
  // Whatever follows it, --help as the first word asks for the help.
  args.insert(args.begin(), "--help");
  Require(quintarel::ParseCommandLine(args).help);
  return 0;
}
