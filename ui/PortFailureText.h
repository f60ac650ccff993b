// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

#include "link/OpenFailure.h"

namespace quintarel {

// Why the programmer's port could not be opened, in the window's language, from the cause the
// link recorded; empty when it recorded none.
QString PortFailureText(const std::optional<OpenFailure>& failure);

}  // namespace quintarel
