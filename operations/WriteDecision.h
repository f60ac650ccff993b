// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "devices/DeviceTable.h"
#include "operations/ConfigWriteCheck.h"
#include "operations/Translator.h"
#include "operations/WriteGuard.h"

namespace quintarel {

// The questions a write may have to ask before it starts. The window asks its user; the
// command line answers from its options.
class WriteQuestions {
 public:
  virtual ~WriteQuestions() = default;
  // The chip is not the chosen device; question says so in the user's language. True to
  // write all the same.
  virtual bool WriteToOtherChip(const std::string& question) = 0;
  // A fuse or lock write changes the chip's clock or can put it out of this programmer's
  // reach, as plan reviews it. True to write all the same.
  virtual bool WriteDespiteReview(const PlannedConfigWrite& plan) = 0;
};

// What a write does after its check.
struct WriteDecision {
  enum class Verdict {
    Proceed,
    LinkFailed,  // the check could not read the chip: the front end tells check.link
    Declined,    // the user chose not to write; nothing more is said
    Refused,     // the write cannot work: refusal says why
  };
  Verdict verdict = Verdict::Proceed;
  LinkResult link = kDone;
  std::string refusal;
};

// One rule for both front ends: a write to a chip that is not the chosen one only when the
// question is answered yes; a write the lock bits forbid never.
WriteDecision DecideWrite(const WriteCheck& check, const DeviceEntry& chosen,
                          WriteQuestions& questions, const Translator& translate);

// "The attached chip is an ATMega328P (1E 95 0F), not the chosen ATMega8515", or of an unknown
// chip; with the question at its end when asking.
std::string OtherChipText(const WriteCheck& check, const DeviceEntry& chosen, bool asking,
                          const Translator& translate);

}  // namespace quintarel
