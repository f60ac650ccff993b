// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <filesystem>

#include "hexfile/HexLoadResult.h"
#include "hexfile/ReplacementTarget.h"
#include "ui/Dialogs.h"

namespace quintarel {

// A file name from a window as the file system takes it.
std::filesystem::path FilePath(const QString& name);

// Why the image file of that name was refused, in the main window's words; empty for None.
QString RefusalMessage(const HexLoadResult& loaded, const QString& name);
// Why the file of that name could not be written, the system's reason translated; the file
// keeps its old content.
QString FileWriteFailureMessage(const QString& name, ReplacementProblem problem, int error);
// Before a read's result or a listing is written to the file of that name: whether it may be,
// as operations/ReadTarget decides. A refused file is named with its reason; an existing one is
// replaced only when the user says so, and the default answer keeps it.
bool MayWriteTarget(Dialogs& dialogs, const QString& name);

}  // namespace quintarel
