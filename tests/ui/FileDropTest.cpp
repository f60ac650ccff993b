// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

class FileDropTest : public FormFixture {
 protected:
  // Drags urls onto target and drops them there; true when the drop was taken.
  bool Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
      return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
};

TEST_F(FileDropTest, ADroppedFileNamesTheFileOfItsKindOrOfTheEditItFallsOn) {
  const QUrl hex = QUrl::fromLocalFile(QStringLiteral("/tmp/blink folder/blink.hex"));
  const QUrl eep = QUrl::fromLocalFile(QStringLiteral("/tmp/blink.EEP"));
  const QUrl bin = QUrl::fromLocalFile(QStringLiteral("/tmp/blink.bin"));

  EXPECT_TRUE(Drop(&form, {hex}));
  EXPECT_EQ(Edit("FlashFile")->text(), QStringLiteral("/tmp/blink folder/blink.hex"));
  EXPECT_TRUE(Drop(&form, {eep}));
  EXPECT_EQ(Edit("EEPFile")->text(), QStringLiteral("/tmp/blink.EEP"));
  EXPECT_TRUE(Drop(Edit("EEPFile"), {bin})) << "an edit takes any file";
  EXPECT_EQ(Edit("EEPFile")->text(), QStringLiteral("/tmp/blink.bin"));

  EXPECT_FALSE(Drop(&form, {bin})) << "the window only knows .hex and .eep";
  EXPECT_FALSE(Drop(&form, {hex, eep})) << "one file at a time";
  EXPECT_FALSE(Drop(Edit("FlashFile"), {QUrl(QStringLiteral("https://example.org/a.hex"))}));
  EXPECT_EQ(Edit("FlashFile")->text(), QStringLiteral("/tmp/blink folder/blink.hex"));

  // Plain text is no file: the edit takes it as it always did.
  QMimeData text;
  text.setText(QStringLiteral("typed"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit("EEPFile"), &enter);
  EXPECT_TRUE(enter.isAccepted());
}

}  // namespace
}  // namespace quintarel
