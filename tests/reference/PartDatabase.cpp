// SPDX-License-Identifier: MIT
#include "tests/reference/PartDatabase.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "tests/reference/ConfigSyntax.h"

namespace quintarel {
namespace {

constexpr std::string_view kPartInstructions[] = {"chip_erase", "pgm_enable"};
constexpr std::string_view kMemoryInstructions[] = {
    "read",     "write",       "read_lo",     "read_hi",   "write_lo",
    "write_hi", "loadpage_lo", "loadpage_hi", "writepage", "load_ext_addr"};

bool IsOneOf(const std::string& name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

[[noreturn]] void Fail(const ConfigAssignment& at, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(at.line) + ": " + at.name + ": " + what);
}

const ConfigToken& OnlyToken(const ConfigAssignment& assignment, ConfigToken::Kind kind) {
  if (assignment.value.size() != 1 || assignment.value[0].kind != kind) {
    Fail(assignment, "expected a single value");
  }
  return assignment.value[0];
}

std::int64_t Number(const ConfigAssignment& assignment, const std::string& text) {
  try {
    std::size_t used = 0;
    const std::int64_t value = std::stoll(text, &used, 0);
    if (used == text.size()) {
      return value;
    }
  } catch (const std::logic_error&) {
    // reported below with the line
  }
  Fail(assignment, "\"" + text + "\" is not a number");
}

std::int64_t OneNumber(const ConfigAssignment& assignment) {
  return Number(assignment, OnlyToken(assignment, ConfigToken::Kind::Word).text);
}

bool YesNo(const ConfigAssignment& assignment) {
  const std::string& text = OnlyToken(assignment, ConfigToken::Kind::Word).text;
  if (text != "yes" && text != "no") {
    Fail(assignment, "expected yes or no");
  }
  return text == "yes";
}

std::array<std::uint8_t, 3> Signature(const ConfigAssignment& assignment) {
  if (assignment.value.size() != 3) {
    Fail(assignment, "expected three bytes");
  }
  std::array<std::uint8_t, 3> signature{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::int64_t byte = Number(assignment, assignment.value[i].text);
    if (byte < 0 || byte > 0xFF) {
      Fail(assignment, "a signature byte out of range");
    }
    signature[i] = std::uint8_t(byte);
  }
  return signature;
}

// An instruction is one string, or several separated by commas; NULL removes an inherited one.
void SetInstruction(std::map<std::string, PartPattern>& instructions,
                    const ConfigAssignment& assignment) {
  if (assignment.value.size() == 1 && assignment.value[0].kind == ConfigToken::Kind::Word &&
      assignment.value[0].text == "NULL") {
    instructions.erase(assignment.name);
    return;
  }
  std::string text;
  bool wantString = true;
  for (const ConfigToken& token : assignment.value) {
    if (token.kind != (wantString ? ConfigToken::Kind::String : ConfigToken::Kind::Comma)) {
      Fail(assignment, "expected strings separated by commas");
    }
    text += wantString ? token.text : "";
    wantString = !wantString;
  }
  if (wantString) {
    Fail(assignment, "expected a string");
  }
  try {
    instructions.insert_or_assign(assignment.name, PartPattern::Parse(text));
  } catch (const std::invalid_argument& error) {
    Fail(assignment, error.what());
  }
}

// Only the fields these tests compare; the rest, and aliases, serve other kinds of programmer.
void ApplyMemory(PartMemory& memory, const ConfigBlock& block) {
  for (const ConfigAssignment& assignment : block.assignments) {
    const std::string& name = assignment.name;
    if (name == "size") {
      memory.size = OneNumber(assignment);
    } else if (name == "paged") {
      memory.paged = YesNo(assignment);
    } else if (name == "page_size") {
      memory.pageSize = OneNumber(assignment);
    } else if (name == "num_pages") {
      memory.numPages = OneNumber(assignment);
    } else if (name == "min_write_delay") {
      memory.minWriteDelay = OneNumber(assignment);
    } else if (name == "max_write_delay") {
      memory.maxWriteDelay = OneNumber(assignment);
    } else if (IsOneOf(name, kMemoryInstructions)) {
      SetInstruction(memory.instructions, assignment);
    }
  }
}

// A memory named again extends the inherited one; NULL removes it.
void ApplyMemoryBlock(std::vector<PartMemory>& memories, const ConfigBlock& block) {
  if (block.kind != "memory") {
    throw std::runtime_error("line " + std::to_string(block.line) + ": unexpected \"" + block.kind +
                             "\" in a part");
  }
  const auto named = std::find_if(memories.begin(), memories.end(), [&](const PartMemory& memory) {
    return memory.name == block.label;
  });
  if (block.removal) {
    if (named != memories.end()) {
      memories.erase(named);
    }
    return;
  }
  if (named != memories.end()) {
    ApplyMemory(*named, block);
    return;
  }
  PartMemory memory;
  memory.name = block.label;
  ApplyMemory(memory, block);
  memories.push_back(std::move(memory));
}

void ApplyPart(Part& part, const ConfigBlock& block) {
  for (const ConfigAssignment& assignment : block.assignments) {
    const std::string& name = assignment.name;
    if (name == "id") {
      part.id = OnlyToken(assignment, ConfigToken::Kind::String).text;
    } else if (name == "desc") {
      part.desc = OnlyToken(assignment, ConfigToken::Kind::String).text;
    } else if (name == "signature") {
      part.signature = Signature(assignment);
    } else if (name == "chip_erase_delay") {
      part.chipEraseDelay = OneNumber(assignment);
    } else if (IsOneOf(name, kPartInstructions)) {
      SetInstruction(part.instructions, assignment);
    }
  }
  for (const ConfigBlock& memory : block.blocks) {
    ApplyMemoryBlock(part.memories, memory);
  }
}

template <typename Named>
const Named* FindNamed(const std::vector<Named>& items, std::string_view name,
                       std::string Named::*field) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const Named& item) { return item.*field == name; });
  return found != items.end() ? &*found : nullptr;
}

const PartPattern* FindInstruction(const std::map<std::string, PartPattern>& instructions,
                                   std::string_view name) {
  const auto found = instructions.find(std::string(name));
  return found != instructions.end() ? &found->second : nullptr;
}

}  // namespace

const PartPattern* PartMemory::Instruction(std::string_view name) const {
  return FindInstruction(instructions, name);
}

const PartPattern* Part::Instruction(std::string_view name) const {
  return FindInstruction(instructions, name);
}

const PartMemory* Part::Memory(std::string_view name) const {
  return FindNamed(memories, name, &PartMemory::name);
}

const Part* PartDatabase::FindById(std::string_view id) const {
  return FindNamed(parts, id, &Part::id);
}

PartDatabase ParsePartDatabase(std::string_view text) {
  PartDatabase database;
  for (const ConfigBlock& block : ParseConfigSyntax(text).blocks) {
    // Programmers and the file's defaults are of no concern here.
    if (block.kind != "part") {
      continue;
    }
    Part part;
    if (!block.parent.empty()) {
      const Part* parent = database.FindById(block.parent);
      if (parent == nullptr) {
        throw std::runtime_error("line " + std::to_string(block.line) + ": no earlier part \"" +
                                 block.parent + "\"");
      }
      part = *parent;
    }
    ApplyPart(part, block);
    database.parts.push_back(std::move(part));
  }
  return database;
}

}  // namespace quintarel
