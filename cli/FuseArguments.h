// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "devices/DeviceTable.h"

namespace quintarel {

// A fuse or lock byte argument: its byte, or why it is refused, naming the byte and the form it
// takes ("high fuse byte HF: 1FF has more than two digits; give two hexadecimal digits, as
// D9"). Read as the windows read a typed byte (ReadByteText): exactly two hexadecimal digits in
// either case, blanks around them dropped; no "0x", which the windows do not take either.
struct ByteArgument {
  std::optional<std::uint8_t> value;
  std::string problem;  // empty when there is a value
};
ByteArgument ReadByteArgument(ConfigByte byte, std::string_view text);

// Why a fuse command's bytes do not fit the chip, naming the byte it lacks or the bytes it
// has; empty when they fit. In order they are to be every byte the chip has; by name, any of
// them. verb says what is done with them: "write", "compare".
std::string FuseArgumentsProblem(const DeviceEntry& chip, const FuseArguments& given,
                                 std::string_view verb);

}  // namespace quintarel
