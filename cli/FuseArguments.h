// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "devices/DeviceTable.h"
#include "link/FuseOrder.h"

namespace quintarel {

// Why a fuse command's bytes do not fit the chip, naming the byte it lacks or the bytes it
// has; empty when they fit. In order they are to be every byte the chip has; by name, any of
// them. verb says what is done with them: "write", "compare".
std::string FuseArgumentsProblem(const DeviceEntry& chip, const FuseArguments& given,
                                 std::string_view verb);

// The bytes given, held where none is given.
FuseBytes FusesMeant(const FuseArguments& given, const FuseBytes& held);

// Whether the chip holds every byte given, in the bits it has.
bool FusesAgreeWhereGiven(const DeviceEntry& chip, const FuseArguments& given,
                          const FuseBytes& read);

}  // namespace quintarel
