// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ui/About.h"
#include "ui/Edition.h"

namespace quintarel {
namespace {

const QLabel* Picture(const TAboutBox& about) {
  return about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
}

bool Transparent(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) {
        return false;
      }
    }
  }
  return true;
}

// Start-up does not wait for the picture: the box keeps its place from the start and shows
// the file's picture, fitted to the place, from its first showing on.
TEST(AboutPicture, IsDecodedWhenTheBoxIsFirstShown) {
  TAboutBox about(EnglishEdition());
  ASSERT_EQ(Picture(about)->pixmap().size(), QSize(265, 110));
  EXPECT_TRUE(Transparent(Picture(about)->pixmap().toImage()));

  about.show();

  const QImage expected = QImage(QString::fromLatin1(EnglishEdition().aboutPicture))
                              .scaled(265, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Picture(about)->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

}  // namespace
}  // namespace quintarel
