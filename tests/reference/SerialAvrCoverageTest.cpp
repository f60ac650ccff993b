// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "devices/DeviceTable.h"
#include "tests/reference/ReferenceParts.h"

namespace quintarel {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The parts the part database programs over the four-byte serial interface (those with a
// Programming Enable), less those with older programming rules (the AT90S line, ATmega103,
// 161 and 163) and the clones of other makers (LGT8F).
bool IsSerialAvr(const Part& part) {
  const std::string& desc = part.desc;
  const auto startsWith = [&desc](std::string_view prefix) {
    return desc.size() >= prefix.size() && SameName(desc.substr(0, prefix.size()), prefix);
  };
  return part.Instruction("pgm_enable") != nullptr && part.signature.has_value() &&
         !startsWith("AT90S") && !startsWith("LGT8F") && !SameName(desc, "ATmega103") &&
         !SameName(desc, "ATmega161") && !SameName(desc, "ATmega163");
}

// Every such part is told by its signature as the entry that stands for it, and found by its
// own name.
TEST(SerialAvrCoverage, EveryPartIsToldByItsSignatureAndFoundByItsName) {
  const ReferenceDatabase& database = LoadReferenceDatabase();
  ASSERT_TRUE(database.parts.has_value()) << database.problem;
  std::vector<std::string> told;
  for (const Part& part : database.parts->parts) {
    if (!IsSerialAvr(part)) {
      continue;
    }
    SCOPED_TRACE(part.desc);
    const auto& s = *part.signature;
    const DeviceEntry* bySignature = FindDeviceBySignature(s[0], s[1], s[2]);
    ASSERT_NE(bySignature, nullptr);
    EXPECT_EQ(FindDeviceByName(part.desc), bySignature);
    told.push_back(part.desc);
  }
  std::sort(told.begin(), told.end());
  told.erase(std::unique(told.begin(), told.end()), told.end());
  EXPECT_EQ(told.size(), 148u) << ::testing::PrintToString(told);
}

}  // namespace
}  // namespace quintarel
