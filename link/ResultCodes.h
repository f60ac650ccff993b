// SPDX-License-Identifier: MIT
#pragma once

namespace quintarel {

// Results of the serial programming routines.
inline constexpr int kDone = 0;
inline constexpr int kTransferFailed = -1;
inline constexpr int kDifferenceFound = -2;  // a verify loop stopped at its first difference
inline constexpr int kNoAnswer = -3;         // the chip never answered Programming Enable
inline constexpr int kStillBusy = 1;         // the busy poll never read ready
// ResetAndSync's own results.
inline constexpr int kInSync = 0x53;
inline constexpr int kNotInSync = 0;

}  // namespace quintarel
