// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devices/DeviceTable.h"
#include "tests/reference/PartDatabase.h"

namespace quintarel {

// The part database of Debian's avrdude package, read once; without it, why not.
struct ReferenceDatabase {
  std::optional<PartDatabase> parts;
  std::string problem;
};
const ReferenceDatabase& LoadReferenceDatabase();

// The reference part of one of our chips: among the parts with its signature, the first whose
// desc is its name (case aside), else the first whose desc begins with it, else the first.
// Null when no part has the signature.
const Part* ReferencePartFor(const PartDatabase& database, const DeviceEntry& chip);

// Where the reference keeps a configuration byte: "lfuse", "hfuse", "efuse" or "lock"; a part
// with a single "fuse" has it as the low fuse.
std::string_view ReferenceMemoryName(const Part& part, ConfigByte byte);

}  // namespace quintarel
