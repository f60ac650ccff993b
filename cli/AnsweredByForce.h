// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "operations/WriteDecision.h"

namespace quintarel {

// The command line has no one to ask: --force is the answer given beforehand, to writing
// another chip than the one named and to a fuse or lock write that can lock the chip out.
class AnsweredByForce : public WriteQuestions {
 public:
  explicit AnsweredByForce(bool force) : force_(force) {}
  bool WriteToOtherChip(const std::string&) override { return force_; }
  bool WriteDespiteReview(const PlannedConfigWrite&) override { return force_; }

 private:
  bool force_;
};

}  // namespace quintarel
