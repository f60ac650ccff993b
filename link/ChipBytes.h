// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// Signature bytes 0 to 2. The caller enters programming mode first. kDone or kTransferFailed.
[[nodiscard]] LinkResult ReadSignatureBytes(ProgrammerLink& link, std::span<std::uint8_t, 3> out);

// The first count calibration bytes (count 1 to 4; more are not read). The caller enters
// programming mode first. kDone or kTransferFailed.
[[nodiscard]] LinkResult ReadCalibration(ProgrammerLink& link, std::uint8_t count,
                                         std::span<std::uint8_t, 4> out);

// The fuse and lock bytes as the chip holds them now, in a programming session the caller has
// entered already: no reset goes out, so a fuse just written reads as written even where, from
// the next reset on, it keeps the chip out of serial programming. kDone or kTransferFailed.
[[nodiscard]] LinkResult ReadFuseBytesAlreadyEntered(ProgrammerLink& link, const DeviceEntry& chip,
                                                     std::span<std::uint8_t, 3> out);
[[nodiscard]] LinkResult ReadLockByteAlreadyEntered(ProgrammerLink& link, const DeviceEntry& chip,
                                                    std::uint8_t& out);

// The routines below enter programming mode themselves and, when the chip does not answer,
// return kNoAnswer with nothing else sent; bytes already stored stay stored when a transfer
// fails. Each speaks the
// chip's own instructions: nothing is sent for a fuse byte the chip lacks, which reads as
// 0xFF, and bits the chip lacks are written as 1 and read as 1.

// out: [0] high, [1] low, [2] extended fuse. kDone or kTransferFailed.
[[nodiscard]] LinkResult ReadFuseBytes(ProgrammerLink& link, const DeviceEntry& chip,
                                       std::span<std::uint8_t, 3> out);
[[nodiscard]] LinkResult ReadLockByte(ProgrammerLink& link, const DeviceEntry& chip,
                                      std::uint8_t& out);

// in: [0] low, [1] high, [2] extended fuse, written in this order, each followed by the wait
// for the chip's fuse write. kDone, or kTransferFailed also when the chip stayed busy.
[[nodiscard]] LinkResult WriteFuseBytes(ProgrammerLink& link, const DeviceEntry& chip,
                                        std::span<const std::uint8_t, 3> in);
[[nodiscard]] LinkResult WriteLockByte(ProgrammerLink& link, const DeviceEntry& chip,
                                       std::uint8_t value);

// Chip Erase and the wait for it: kDone, kStillBusy or kTransferFailed.
[[nodiscard]] LinkResult EraseChip(ProgrammerLink& link, const DeviceEntry& chip);

}  // namespace quintarel
