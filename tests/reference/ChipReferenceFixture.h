// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "devices/DeviceTable.h"
#include "tests/reference/PartDatabase.h"
#include "tests/reference/ReferenceParts.h"

namespace quintarel {

// One of our chips, by name, with its reference part. Without the database every test fails:
// a check that silently went away would pass for the wrong reason.
class ChipReferenceTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    const ReferenceDatabase& database = LoadReferenceDatabase();
    ASSERT_TRUE(database.parts.has_value()) << database.problem;
    chip_ = FindDeviceByName(GetParam());
    ASSERT_NE(chip_, nullptr);
    part_ = ReferencePartFor(*database.parts, *chip_);
    ASSERT_NE(part_, nullptr) << "no part in avrdude.conf has the signature of " << GetParam();
    RecordProperty("reference_part", part_->id);
  }

  const DeviceEntry& Chip() const { return *chip_; }
  const Part& Reference() const { return *part_; }

 private:
  const DeviceEntry* chip_ = nullptr;
  const Part* part_ = nullptr;
};

inline std::vector<std::string_view> OurChipNames() {
  std::vector<std::string_view> names;
  for (const DeviceEntry& chip : DeviceTable()) {
    names.push_back(chip.name);
  }
  return names;
}

inline std::string ChipTestName(const ::testing::TestParamInfo<std::string_view>& info) {
  return std::string(info.param);
}

}  // namespace quintarel
