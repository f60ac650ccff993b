// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace quintarel {

// Turns an English source text of OperationTexts.h into the user's language, as UTF-8: the
// windows translate through Qt, the command line keeps the English.
using Translator = std::function<std::string(const char* source)>;

inline std::string Untranslated(const char* source) {
  return source;
}

}  // namespace quintarel
