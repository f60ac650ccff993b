// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QScreen>

#include "tests/ui/FormFixture.h"
#include "tests/ui/FormProbe.h"
#include "ui/Flash.h"
#include "ui/WindowPlace.h"

namespace quintarel {
namespace {

TEST(PlaceWithin, KeepsTheDesignedPlaceWhereTheWindowFitsElseMovesJustEnough) {
  const QRect screen{0, 0, 1280, 720};  // 1920 x 1080 at 1.5 times
  const struct {
    const char* name;
    QRect wanted;
    QPoint place;
  } cases[] = {
      {"fits", {240, 197, 729, 500}, {240, 197}},
      {"too low by 50", {240, 197, 737, 573}, {240, 147}},
      {"too far right and low", {900, 400, 737, 573}, {543, 147}},
      {"larger than the screen", {240, 197, 1400, 800}, {0, 0}},
      {"above the screen", {240, -20, 737, 573}, {240, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceWithin(c.wanted, screen), c.place);
  }
}

class MainWindowPlaceTest : public FormFixture {};

// The offscreen screen is 800 x 600: the designed place would leave the bottom outside.
TEST_F(MainWindowPlaceTest, ShownTheWindowLiesOnTheScreen) {
  form.show();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << form.frameGeometry().x() << "," << form.frameGeometry().y();
}

TEST_F(MainWindowPlaceTest, ClosingTheMainWindowClosesTheContentWindow) {
  TFlashForm& content = FormProbe(form).ContentWindow();
  form.show();
  content.show();
  form.close();
  EXPECT_FALSE(content.isVisible());
}

}  // namespace
}  // namespace quintarel
