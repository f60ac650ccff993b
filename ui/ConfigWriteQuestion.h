// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "devices/ChipClock.h"
#include "devices/ConfigWriteReview.h"

namespace quintarel {

// The question before a fuse or lock write that changes the clock or can put the chip out of
// this programmer's reach: each bit that changes, in words, then what is dangerous about it.
QString ConfigWriteQuestion(const ConfigWriteReview& review, const ClockSource& clockBefore,
                            const ClockSource& clockAfter);

// "low fuse", "high fuse", "extended fuse", "lock byte".
QString ByteName(ConfigByte byte);

// A clock in words, "Internal RC oscillator 8 MHz, divided by 8: 1 MHz", in the window's
// language.
QString WindowClockText(const ClockSource& clock);

}  // namespace quintarel
