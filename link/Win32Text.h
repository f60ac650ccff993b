// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// The program speaks UTF-8; Windows's own calls take and give UTF-16.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// Windows's own words for a GetLastError code, without the closing full stop.
std::string Win32ErrorText(unsigned long error);

}  // namespace quintarel
