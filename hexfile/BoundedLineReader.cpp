#include "hexfile/BoundedLineReader.h"

#include <limits>

namespace quintarel {

bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit) {
  line.resize(limit + 1);
  in.getline(line.data(), static_cast<std::streamsize>(line.size()));
  const auto taken = static_cast<std::size_t>(in.gcount());
  if (in.bad() || (in.fail() && taken == 0)) {
    line.clear();
    return false;
  }
  if (in.fail()) {
    // The line is longer than the limit: keep its start and pass over the rest of it.
    line.resize(taken);
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return !in.bad();
  }
  // The count includes the LF when one was taken, that is whenever the text did not end first.
  line.resize(in.eof() ? taken : taken - 1);
  return true;
}

}  // namespace quintarel
