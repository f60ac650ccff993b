// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// Builds one compact JSON text. Commas and quoting are the writer's business; the caller only
// opens, names and closes, in a well-formed order.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view text);
  JsonWriter& Number(std::int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // An array of the bytes as numbers.
  JsonWriter& Bytes(std::span<const std::uint8_t> bytes);
  // An array of the texts as strings.
  JsonWriter& Strings(std::span<const std::string_view> texts);

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  void Quote(std::string_view text);

  std::string text_;
  std::vector<bool> firstInScope_;  // per open object or array: no member yet
  bool afterKey_ = false;
};

}  // namespace quintarel
