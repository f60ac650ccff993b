// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "cli/JsonWriter.h"
#include "devices/DeviceTable.h"
#include "link/FuseOrder.h"

namespace quintarel {

// "LF=E1 HF=D9 EF=FF" and "LB=FF", of the bytes the chip has: shell assignments, so that a
// script can eval them, and words that write-fuses takes back.
std::string FusesText(const DeviceEntry& chip, const FuseBytes& fuses);
std::string LockText(std::uint8_t lock);

// The members "lf", "hf", "ef" of the open object, as numbers, for the bytes the chip has.
void WriteFuseMembers(JsonWriter& json, const DeviceEntry& chip, const FuseBytes& fuses);

}  // namespace quintarel
