// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace quintarel {

// What the Windows side of the file layer shares.

// Whether the file name is one of Windows's device names (NUL, CON, COM1, ...), which name
// that device in every folder and whatever the extension: no file to read or replace.
bool IsWindowsDeviceName(const std::filesystem::path& path);

// The errno closest to a GetLastError code, for the layer's errno-based answers.
int ErrnoOfWin32Error(unsigned long error);

// A path as the UTF-8 text the temporary file list keeps, and back.
std::string Utf8Path(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(const char* text);

}  // namespace quintarel
