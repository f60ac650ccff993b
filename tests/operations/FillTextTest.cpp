// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {
namespace {

// The command line fills the windows' texts as QString::arg does: every marker, nothing else.
TEST(FillText, ReplacesEveryMarkerAndLeavesTheRestAsItIs) {
  const struct {
    const char* text;
    const char* argument;
    const char* filled;
    const char* second = "";
  } cases[] = {
      {operation_text::kNoSuchFile, "a.hex", "Cannot open file a.hex: no such file"},
      {operation_text::kSckFound, "250 kHz",
       "The chip answered at 250 kHz; SCK frequency set to 250 kHz"},
      {operation_text::kFileEmpty, "a.hex", "File is empty"},
      {"%1", "100%", "100%"},  // a marker in the argument is not filled again
      {"50% and %2", "x", "50% and ", ""},
      {operation_text::kSRecordWrongChecksum, "a.srec",
       "File a.srec: S-record line 7 has a wrong checksum", "7"},
      {"%1%1", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillText(c.text, c.argument, c.second), c.filled) << c.text;
  }
  EXPECT_EQ(FillText("%3, %1 and %2; %4", "a", "b", "c"), "c, a and b; %4");
}

}  // namespace
}  // namespace quintarel
