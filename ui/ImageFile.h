// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <filesystem>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// A file name from a window as the file system takes it.
std::filesystem::path FilePath(const QString& name);

// Why the image file of that name was refused, in the main window's words; empty for None.
QString RefusalMessage(const HexLoadResult& loaded, const QString& name);
// A file to be written that is no regular file, and so is left as it is.
QString NotRegularTargetMessage(const QString& name);
// A file that could not be written whole; the target keeps its old content.
QString FileNotWrittenMessage();

}  // namespace quintarel
