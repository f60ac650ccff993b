// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "link/SerialLine.h"

namespace quintarel {

// Opens the serial ports of the system the program runs on by their names: tty device paths
// as PosixSerialLine, COM ports as Win32SerialLine. The build picks the one that fits.
class SystemLineOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;
};

}  // namespace quintarel
