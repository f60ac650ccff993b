// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace quintarel {

// Why the programmer's port could not be opened, in the window's language, from the reason the
// link recorded; empty when it recorded none.
QString PortFailureText(const std::string& reason);

}  // namespace quintarel
