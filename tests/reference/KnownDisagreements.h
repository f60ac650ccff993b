// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace quintarel {

// A fact on which our table knowingly departs from avrdude's part database.
struct KnownDisagreement {
  std::string_view chip;  // our name
  std::string_view fact;  // as the comparison names it: "EF write", "config write time", ...
  std::string_view reason;
};

std::span<const KnownDisagreement> KnownDisagreements();

}  // namespace quintarel
