// SPDX-License-Identifier: MIT
#include "tests/reference/ConfigSyntax.h"

#include <cctype>
#include <stdexcept>

namespace quintarel {
namespace {

struct Lexeme {
  enum class Kind { Word, String, Comma, Equals, Semicolon, End };
  Kind kind;
  std::string text;
  int line;
};

bool EndsWord(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '"' || c == '=' || c == ';' ||
         c == ',' || c == '#';
}

std::vector<Lexeme> Lex(std::string_view text) {
  std::vector<Lexeme> lexemes;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
    } else if (c == '#') {
      i = text.find('\n', i);
      i = i == std::string_view::npos ? text.size() : i;
    } else if (c == '"') {
      const std::size_t end = text.find('"', i + 1);
      if (end == std::string_view::npos) {
        throw std::runtime_error("line " + std::to_string(line) + ": unterminated string");
      }
      lexemes.push_back({Lexeme::Kind::String, std::string(text.substr(i + 1, end - i - 1)), line});
      i = end + 1;
    } else if (c == '=' || c == ';' || c == ',') {
      const auto kind = c == '='   ? Lexeme::Kind::Equals
                        : c == ';' ? Lexeme::Kind::Semicolon
                                   : Lexeme::Kind::Comma;
      lexemes.push_back({kind, std::string(1, c), line});
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !EndsWord(text[i])) {
        ++i;
      }
      lexemes.push_back({Lexeme::Kind::Word, std::string(text.substr(start, i - start)), line});
    }
  }
  lexemes.push_back({Lexeme::Kind::End, "end of file", line});
  return lexemes;
}

class Reader {
 public:
  explicit Reader(std::vector<Lexeme> lexemes) : lexemes_(std::move(lexemes)) {}

  // Assignments and blocks up to the ";" that closes the block, or to the end of the file.
  void ReadContents(ConfigBlock& block, bool wholeFile) {
    for (;;) {
      const Lexeme& next = Peek();
      if (next.kind == Lexeme::Kind::End) {
        if (!wholeFile) {
          Fail(next, "the block of line " + std::to_string(block.line) + " is never closed");
        }
        return;
      }
      if (next.kind == Lexeme::Kind::Semicolon && !wholeFile) {
        Take();
        return;
      }
      if (next.kind != Lexeme::Kind::Word) {
        Fail(next, "unexpected \"" + next.text + "\"");
      }
      const Lexeme name = Take();
      if (Peek().kind == Lexeme::Kind::Equals) {
        Take();
        block.assignments.push_back(ReadAssignment(name));
      } else {
        block.blocks.push_back(ReadBlock(name));
      }
    }
  }

 private:
  const Lexeme& Peek() const { return lexemes_[next_]; }
  Lexeme Take() { return lexemes_[next_++]; }

  [[noreturn]] static void Fail(const Lexeme& at, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(at.line) + ": " + what);
  }

  ConfigAssignment ReadAssignment(const Lexeme& name) {
    ConfigAssignment assignment{name.text, {}, name.line};
    for (Lexeme value = Take(); value.kind != Lexeme::Kind::Semicolon; value = Take()) {
      switch (value.kind) {
        case Lexeme::Kind::Word:
          assignment.value.push_back({ConfigToken::Kind::Word, value.text});
          break;
        case Lexeme::Kind::String:
          assignment.value.push_back({ConfigToken::Kind::String, value.text});
          break;
        case Lexeme::Kind::Comma:
          assignment.value.push_back({ConfigToken::Kind::Comma, value.text});
          break;
        default:
          Fail(value, "\"" + name.text + "\" is not closed by \";\"");
      }
    }
    return assignment;
  }

  ConfigBlock ReadBlock(const Lexeme& kind) {
    ConfigBlock block;
    block.kind = kind.text;
    block.line = kind.line;
    if (Peek().kind == Lexeme::Kind::Word && Peek().text == "parent") {
      Take();
      block.parent = Expect(Lexeme::Kind::String, "the parent's id").text;
    }
    if (Peek().kind == Lexeme::Kind::String) {
      block.label = Take().text;
    }
    if (Peek().kind == Lexeme::Kind::Equals) {
      Take();
      const Lexeme null = Expect(Lexeme::Kind::Word, "NULL");
      if (null.text != "NULL") {
        Fail(null, "expected NULL");
      }
      Expect(Lexeme::Kind::Semicolon, "\";\"");
      block.removal = true;
      return block;
    }
    ReadContents(block, false);
    return block;
  }

  Lexeme Expect(Lexeme::Kind kind, const std::string& what) {
    if (Peek().kind != kind) {
      Fail(Peek(), "expected " + what + " instead of \"" + Peek().text + "\"");
    }
    return Take();
  }

  std::vector<Lexeme> lexemes_;
  std::size_t next_ = 0;
};

}  // namespace

ConfigBlock ParseConfigSyntax(std::string_view text) {
  Reader reader(Lex(text));
  ConfigBlock file;
  reader.ReadContents(file, true);
  return file;
}

}  // namespace quintarel
