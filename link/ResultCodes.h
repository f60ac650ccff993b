// SPDX-License-Identifier: MIT
#pragma once

namespace quintarel {

// What a serial programming routine came to. Never to be dropped unread: a result ignored on
// purpose is cast to void where it is ignored, with the reason beside it.
enum class [[nodiscard]] LinkResult{
    Done,
    TransferFailed,
    DifferenceFound,  // a verify loop stopped at its first difference
    NoAnswer,         // the chip never answered Programming Enable
    StillBusy,        // the busy poll never read ready
};
inline constexpr LinkResult kDone = LinkResult::Done;
inline constexpr LinkResult kTransferFailed = LinkResult::TransferFailed;
inline constexpr LinkResult kDifferenceFound = LinkResult::DifferenceFound;
inline constexpr LinkResult kNoAnswer = LinkResult::NoAnswer;
inline constexpr LinkResult kStillBusy = LinkResult::StillBusy;

// ResetAndSync's own result: whether the chip echoed Programming Enable.
enum class [[nodiscard]] SyncResult{NotInSync, InSync};
inline constexpr SyncResult kInSync = SyncResult::InSync;
inline constexpr SyncResult kNotInSync = SyncResult::NotInSync;

}  // namespace quintarel
