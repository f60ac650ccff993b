// SPDX-License-Identifier: MIT
#include "tests/reference/ReferenceComparison.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/reference/KnownDisagreements.h"

namespace quintarel {
namespace {

const KnownDisagreement* FindKnown(std::string_view chip, std::string_view fact) {
  const auto known = KnownDisagreements();
  const auto found = std::find_if(known.begin(), known.end(), [&](const KnownDisagreement& k) {
    return k.chip == chip && k.fact == fact;
  });
  return found != known.end() ? &*found : nullptr;
}

}  // namespace

void ReferenceComparison::Check(const std::string& fact, bool agrees, const std::string& detail) {
  std::vector<std::string>& details = disagreements_[fact];
  if (!agrees) {
    details.push_back(detail);
  }
}

ReferenceComparison::~ReferenceComparison() {
  for (const auto& [fact, details] : disagreements_) {
    const KnownDisagreement* known = FindKnown(chip_, fact);
    if (details.empty() && known != nullptr) {
      ADD_FAILURE() << chip_ << ", " << fact
                    << ": listed as a known disagreement but agrees now; remove it from the list";
    }
    if (!details.empty() && known == nullptr) {
      std::string message = chip_ + ", " + fact + " disagrees with avrdude.conf:";
      for (const std::string& detail : details) {
        message += "\n  " + detail;
      }
      ADD_FAILURE() << message;
    }
  }
}

}  // namespace quintarel
