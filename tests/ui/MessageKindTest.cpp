// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <sstream>
#include <vector>

#include "hexfile/HexWriter.h"
#include "tests/ui/FormFixture.h"
#include "ui/QtDialogs.h"

namespace quintarel {
namespace {

class MessageKindTest : public FormFixture {
 protected:
  MessageKindTest() : FormFixture("ATMega88") { ChooseWithoutWire("ATMega88"); }

  QString HexFile(const char* name, std::size_t size) {
    std::vector<std::uint8_t> image(size, 0x5A);
    std::ostringstream text;
    EXPECT_TRUE(WriteHexImage(text, image.data(), std::int64_t(image.size())));
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text.str()));
    return file.fileName();
  }

  QTemporaryDir folder;
};

// A result is told as information, a failure or refusal as a warning; the texts stay as they
// were.
TEST_F(MessageKindTest, SuccessesAreInformationAndFailuresWarnings) {
  using enum MessageKind;
  const QString flash = HexFile("image.hex", 256);
  const QString eeprom = HexFile("image.eep", 16);
  const struct {
    const char* button;
    const char* edit;
    QString file;
    const char* text;  // the message's start
    MessageKind kind;
  } cases[] = {
      {"VerifyFlash", "FlashFile", {}, "No file is chosen", Warning},
      {"WriteFlash", "FlashFile", flash, "Flash-memory is written successfully", Information},
      {"VerifyFlash", "FlashFile", flash, "Verification successful", Information},
      {"VerifyEEP", "EEPFile", eeprom, "Verification failed", Warning},
      {"ReadEEP", "EEPFile", folder.filePath("new.eep"), "EEPROM-memory is read successfully",
       Information},
      {"DefaultFuse", "FlashFile", flash, "The Fuses are set by default", Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Edit(c.edit)->setText(c.file);
    dialogs.shownMessages.clear();
    Press(c.button);
    ASSERT_EQ(dialogs.shownMessages.size(), 1u);
    EXPECT_TRUE(dialogs.shownMessages[0].text.startsWith(QString::fromLatin1(c.text)))
        << dialogs.shownMessages[0].text.toStdString();
    EXPECT_EQ(dialogs.shownMessages[0].kind, c.kind);
  }
}

// The real boxes: titled with the program's name, not the binary's, and marked by their kind.
TEST(QtMessageBoxTest, TitledWithTheProgramsNameAndMarkedByKind) {
  QtDialogs dialogs(EnglishEdition());
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  const auto answer = [&] {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      icon = box->icon();
      box->reject();
    });
  };
  answer();
  dialogs.ShowMessage(QStringLiteral("done"));
  EXPECT_EQ(title, QStringLiteral("Quintarel for AVR"));
  EXPECT_EQ(icon, QMessageBox::Information);
  answer();
  dialogs.ShowMessage(QStringLiteral("failed"), MessageKind::Warning);
  EXPECT_EQ(title, QStringLiteral("Quintarel for AVR"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  answer();
  EXPECT_FALSE(dialogs.Confirm(QStringLiteral("write?"), QStringLiteral("Write")));
  EXPECT_EQ(title, QStringLiteral("Quintarel for AVR"));
  EXPECT_EQ(icon, QMessageBox::Question);
}

}  // namespace
}  // namespace quintarel
