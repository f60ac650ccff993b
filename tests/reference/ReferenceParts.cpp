// SPDX-License-Identifier: MIT
#include "tests/reference/ReferenceParts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quintarel {
namespace {

constexpr const char* kDatabasePath = "/etc/avrdude.conf";

ReferenceDatabase Load() {
  std::ifstream file(kDatabasePath);
  if (!file) {
    return {std::nullopt, std::string(kDatabasePath) +
                              " is missing: install the avrdude package (apt-get install "
                              "avrdude), whose part database these tests compare with"};
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return {ParsePartDatabase(text.str()), ""};
  } catch (const std::runtime_error& error) {
    return {std::nullopt, std::string(kDatabasePath) + ", " + error.what()};
  }
}

char Lower(char c) {
  return char(std::tolower(static_cast<unsigned char>(c)));
}

bool StartsWithCaseAside(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace

const ReferenceDatabase& LoadReferenceDatabase() {
  static const ReferenceDatabase database = Load();
  return database;
}

const Part* ReferencePartFor(const PartDatabase& database, const DeviceEntry& chip) {
  const Part* first = nullptr;
  const Part* beginning = nullptr;
  for (const Part& part : database.parts) {
    if (part.signature != chip.signature) {
      continue;
    }
    if (part.desc.size() == chip.name.size() && StartsWithCaseAside(part.desc, chip.name)) {
      return &part;
    }
    if (beginning == nullptr && StartsWithCaseAside(part.desc, chip.name)) {
      beginning = &part;
    }
    if (first == nullptr) {
      first = &part;
    }
  }
  return beginning != nullptr ? beginning : first;
}

std::string_view ReferenceMemoryName(const Part& part, ConfigByte byte) {
  switch (byte) {
    case ConfigByte::LF:
      return part.Memory("fuse") != nullptr ? "fuse" : "lfuse";
    case ConfigByte::HF:
      return "hfuse";
    case ConfigByte::EF:
      return "efuse";
    case ConfigByte::LB:
      return "lock";
  }
  return "";
}

}  // namespace quintarel
