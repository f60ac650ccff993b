// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "hexfile/HexLoadResult.h"
#include "operations/Translator.h"

namespace quintarel {

// Why the named file gives no image, in the user's language; empty for a file read whole.
std::string ImageRefusalText(const HexLoadResult& loaded, std::string_view file,
                             const Translator& translate);

}  // namespace quintarel
