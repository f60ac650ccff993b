// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "devices/ChipProgramming.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// Break pulses and Programming Enable (AC 53 00 00) until the chip echoes 0x53 in the third
// reply byte, at most 10 tries; a try that gets no byte back at all, or a programmer that is
// gone, ends them at once, since nothing is there to answer the next, and so does one whose
// re-plugged programmer did not take its settings again. kInSync or kNotInSync;
// the break is left cleared either way.
[[nodiscard]] SyncResult ResetAndSync(ProgrammerLink& link);

// The entry of the routines that need programming mode: kDone in sync, else kNoAnswer.
[[nodiscard]] LinkResult EnterProgramming(ProgrammerLink& link);

// Programming mode at each SCK rate of the programmer's list (kSckRates) from index first on,
// slower in turn, each set by its command before the entry: Answered with the index of the rate
// the chip answered at; NoneAnswered when it answered at none or nothing answers at all;
// CommandFailed when the programmer did not take a rate.
struct SckSearch {
  enum class Outcome { Answered, NoneAnswered, CommandFailed };
  Outcome outcome = Outcome::NoneAnswered;
  int index = -1;  // into kSckRates, when Answered
};
[[nodiscard]] SckSearch EnterAtSckFrom(ProgrammerLink& link, int first);

// Whether a first poll that already reads ready is followed by a 30 ms pause, as the page,
// fuse, lock and erase writes have it; EEPROM bytes go on at once.
enum class ReadyPause { AfterFirstPoll, None };

// Waits out a write that takes the chip at most writeUs. A chip with the busy poll is polled
// 1 ms apart until it reads ready, for at least ten repeats and at least the write time with a
// margin: kDone, kStillBusy, or kTransferFailed. A chip without it cannot be asked, so the
// write time with its margin is waited out and the result is kDone.
[[nodiscard]] LinkResult WaitReady(ProgrammerLink& link, const ChipProgramming& chip,
                                   std::int32_t writeUs,
                                   ReadyPause pause = ReadyPause::AfterFirstPoll);

// A data sheet time in microseconds with the margin of every fixed wait, in whole milliseconds.
int WaitWithMarginMs(std::int32_t writeUs);

}  // namespace quintarel
