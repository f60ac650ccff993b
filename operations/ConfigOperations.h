// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "devices/DeviceTable.h"
#include "link/FuseOrder.h"
#include "link/ProgrammerLink.h"
#include "link/ProgrammerPort.h"
#include "link/ResultCodes.h"
#include "operations/ConfigWriteCheck.h"
#include "operations/Translator.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"

namespace quintarel {

enum class ConfigOperation { ReadFuses, VerifyFuses, WriteFuses, ReadLock, VerifyLock, WriteLock };

// The fuse bytes a user gave, by ConfigByte: LF, HF, EF. None for a byte that a write leaves as
// the chip holds it, or that a verify does not compare.
using GivenFuses = std::array<std::optional<std::uint8_t>, 3>;

// What a fuse or lock operation came to.
struct ConfigOutcome {
  enum class Cause {
    Done,          // read: fuses or lock as read; verify: the chip holds what was given;
                   // write: written and read back as meant
    LinkFailed,    // nothing was written: link and failure say why
    WriteFailed,   // the link failed once the write had begun: the bytes may be written in part
    Differs,       // verify: the chip holds other bytes; write: they read back otherwise
    OtherChip,     // not the chosen device, and not to be written all the same: check says which
    Locked,        // lock mode 2 or 3 refuses the fuse write: check.lock
    NotConfirmed,  // the write changes the clock or can lock the chip out, and is not to be made
  };
  ConfigOperation operation = ConfigOperation::ReadFuses;
  const DeviceEntry* chip = nullptr;
  Cause cause = Cause::Done;
  LinkResult link = kDone;
  TransferFailure failure = TransferFailure::None;  // the port's, when the link failed
  FuseBytes fuses;                                  // as read or read back
  std::uint8_t lock = 0xFF;                         // as read or read back
  FuseBytes meantFuses;  // a fuse write's bytes, those not given as the chip held them
  // Differs: whether the lock bits may be why (a verify reads them; a fuse write found the chip
  // unlocked before it wrote; a lock write cannot unprogram a lock bit).
  bool lockMayExplain = true;
  WriteCheck check;         // a write's look at the chip before it
  PlannedConfigWrite plan;  // a write's review of what it does
};

// Each runs on an open link, inside an operation of its front end, and enters programming mode
// itself. A write checks the chip (CheckChipBeforeWrite, DecideWrite), reads what it would
// change and reviews it, asks where the review says so, writes, and reads back in the same
// programming session.
[[nodiscard]] ConfigOutcome ReadFuses(ProgrammerLink& link, const DeviceEntry& chip);
[[nodiscard]] ConfigOutcome VerifyFuses(ProgrammerLink& link, const DeviceEntry& chip,
                                        const GivenFuses& given);
// sckHz: the SCK frequency chosen now, which the new clock must still allow.
[[nodiscard]] ConfigOutcome WriteFuses(ProgrammerLink& link, const DeviceEntry& chip,
                                       const GivenFuses& given, std::int32_t sckHz,
                                       WriteQuestions& questions, const Translator& translate);
[[nodiscard]] ConfigOutcome ReadLock(ProgrammerLink& link, const DeviceEntry& chip);
[[nodiscard]] ConfigOutcome VerifyLock(ProgrammerLink& link, const DeviceEntry& chip,
                                       std::uint8_t lock);
[[nodiscard]] ConfigOutcome WriteLock(ProgrammerLink& link, const DeviceEntry& chip,
                                      std::uint8_t lock, std::int32_t sckHz,
                                      WriteQuestions& questions, const Translator& translate);

// What both front ends say of the outcome, in the user's language: a verify's or a write's
// verdict (a fuse write that locks the chip out says why it will not answer again), a locked
// chip, another chip. Empty where there is nothing to say (a read's bytes, a question answered
// no) and for a failed link, which each front end tells as it tells every operation's.
std::string ConfigOutcomeText(const ConfigOutcome& outcome, const Translator& translate);

}  // namespace quintarel
