// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "link/ProgrammerLink.h"

namespace quintarel {

// The message of a port that did not open: "Controlles is not connected", then, when the port
// was left to the port finder, what it found (no USB CDC ACM device at all, or which of several
// it used), then why the port did not open, unless the finder found none, which says it already.
QString NotConnectedText(const ProgrammerLink& link);

// Which device the port finder used when it found several; empty when it found fewer or the
// port was named.
QString SeveralPortsText(const ProgrammerLink& link);

}  // namespace quintarel
