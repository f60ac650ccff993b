#pragma once

#include "link/ProgrammerLink.h"

namespace quintarel {

// Break pulses and Programming Enable (AC 53 00 00) until the chip echoes 0x53 in the third
// reply byte, at most 10 tries. kInSync or kNotInSync; the break is left cleared either way.
int ResetAndSync(ProgrammerLink& link);

// The busy poll after a write: kDone, kStillBusy after the eleventh busy poll, or
// kTransferFailed. A first poll that already reads ready is followed by a 30 ms pause.
int WaitReady(ProgrammerLink& link);

}  // namespace quintarel
