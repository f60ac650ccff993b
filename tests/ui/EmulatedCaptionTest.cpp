// SPDX-License-Identifier: MIT
#include "tests/ui/FormFixture.h"
#include "ui/EmulatedCaption.h"

namespace quintarel {
namespace {

class EmulatedCaptionTest : public FormFixture {};

TEST_F(EmulatedCaptionTest, TheCaptionSaysTheProgrammerIsEmulated) {
  MarkCaptionEmulated(form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Quintarel for AVR — emulated programmer"));
}

}  // namespace
}  // namespace quintarel
