// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quintarel {

// A strict reader of one JSON text (RFC 8259), apart from the program's JsonWriter, so that a
// document the program writes is checked by other code than the code that wrote it. Of what
// JSON allows it takes only what the documents checked here hold: whole numbers, and no escape
// in strings but \" and \\; anything else makes the text unreadable, never a wrong value.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      value;

  const Array& AsArray() const { return *std::get<std::shared_ptr<Array>>(value); }
  const Object& AsObject() const { return *std::get<std::shared_ptr<Object>>(value); }
  const std::string& AsString() const { return std::get<std::string>(value); }
  double AsNumber() const { return std::get<double>(value); }
  const JsonValue& operator[](const std::string& key) const { return AsObject().at(key); }
};

class JsonReader {
 public:
  // The value of the whole text; none when it is not one JSON value with blanks around it.
  static std::optional<JsonValue> Read(std::string_view text) {
    JsonReader reader(text);
    std::optional<JsonValue> value = reader.Value();
    reader.Blanks();
    if (!value || reader.at_ != text.size()) {
      return std::nullopt;
    }
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  void Blanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool TakeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) {
      return false;
    }
    at_ += word.size();
    return true;
  }

  std::optional<std::string> String() {
    if (!Take('"')) {
      return std::nullopt;
    }
    std::string text;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) {
        return std::nullopt;
      }
      if (c == '\\') {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\\')) {
          return std::nullopt;
        }
        c = text_[at_++];
      }
      text += c;
    }
    return Take('"') ? std::optional(text) : std::nullopt;
  }

  std::optional<double> Number() {
    const std::size_t start = at_;
    TakeWord("-");
    const std::size_t digits = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
      ++at_;
    }
    const std::size_t count = at_ - digits;
    if (count == 0 || (count > 1 && text_[digits] == '0')) {
      return std::nullopt;
    }
    return std::stod(std::string(text_.substr(start, at_ - start)));
  }

  std::optional<JsonValue> Value() {
    Blanks();
    if (at_ >= text_.size()) {
      return std::nullopt;
    }
    if (text_[at_] == '"') {
      if (auto text = String()) {
        return JsonValue{*text};
      }
      return std::nullopt;
    }
    if (Take('[')) {
      auto array = std::make_shared<JsonValue::Array>();
      if (Take(']')) {
        return JsonValue{array};
      }
      do {
        std::optional<JsonValue> item = Value();
        if (!item) {
          return std::nullopt;
        }
        array->push_back(*item);
      } while (Take(','));
      return Take(']') ? std::optional(JsonValue{array}) : std::nullopt;
    }
    if (Take('{')) {
      auto object = std::make_shared<JsonValue::Object>();
      if (Take('}')) {
        return JsonValue{object};
      }
      do {
        Blanks();
        std::optional<std::string> key = String();
        if (!key || !Take(':') || object->contains(*key)) {
          return std::nullopt;
        }
        std::optional<JsonValue> member = Value();
        if (!member) {
          return std::nullopt;
        }
        object->emplace(*key, *member);
      } while (Take(','));
      return Take('}') ? std::optional(JsonValue{object}) : std::nullopt;
    }
    if (TakeWord("true")) {
      return JsonValue{true};
    }
    if (TakeWord("false")) {
      return JsonValue{false};
    }
    if (TakeWord("null")) {
      return JsonValue{nullptr};
    }
    if (auto number = Number()) {
      return JsonValue{*number};
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace quintarel
