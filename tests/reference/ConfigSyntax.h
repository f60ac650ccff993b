// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// The statement structure of avrdude.conf, before any meaning is given to it.

struct ConfigToken {
  enum class Kind { Word, String, Comma };
  Kind kind;
  std::string text;  // a string without its quotes
};

// name = value ... ;
struct ConfigAssignment {
  std::string name;
  std::vector<ConfigToken> value;
  int line = 0;
};

// kind [parent "id"] ["label"] followed by its contents and ";", as in `part parent "m16"` or
// `memory "flash"`; or `memory "efuse" = NULL;`, which removes what it names.
struct ConfigBlock {
  std::string kind;
  std::string parent;
  std::string label;
  bool removal = false;
  std::vector<ConfigAssignment> assignments;
  std::vector<ConfigBlock> blocks;
  int line = 0;
};

// The whole file as one block without a kind. Throws std::runtime_error naming the line of
// anything that does not fit.
ConfigBlock ParseConfigSyntax(std::string_view text);

}  // namespace quintarel
