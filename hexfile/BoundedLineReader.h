#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace quintarel {

// Reads the next line of `in` without its LF into `line`, keeping at most `limit` of its
// characters and passing over the rest, so that a line of any length costs no more memory than
// the part of it that is used. False at the end of the text and on a read error (in.bad()).
bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit);

}  // namespace quintarel
