// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// The facts one test compares for one chip. When it goes out of scope it fails the test for
// every fact that disagrees without a known reason, and for every known disagreement among
// its facts that has gone away, so the list of known ones stays true.
class ReferenceComparison {
 public:
  explicit ReferenceComparison(std::string_view chip) : chip_(chip) {}
  ~ReferenceComparison();
  ReferenceComparison(const ReferenceComparison&) = delete;
  ReferenceComparison& operator=(const ReferenceComparison&) = delete;

  // One look at a fact; a fact disagrees when any look at it does.
  void Check(const std::string& fact, bool agrees, const std::string& detail);

 private:
  std::string chip_;
  std::map<std::string, std::vector<std::string>> disagreements_;  // by fact; empty: agrees
};

}  // namespace quintarel
