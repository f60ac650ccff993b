// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quintarel {

// A source text of operations/ in the window's language, as UTF-8: the Translator the windows
// hand to the operations' texts.
std::string InWindowLanguage(const char* source);

}  // namespace quintarel
