// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace quintarel {

// A reason the system, the link or the emulated programmer gave in English ("Is a directory",
// "unknown board option \"x\" ..."), said in the window's language; a reason it does not know
// is given as it is.
QString ReasonText(const std::string& reason);

}  // namespace quintarel
