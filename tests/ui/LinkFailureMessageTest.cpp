// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

using Handler = const char*;  // the object name of an operation's button

const QString kNoAnswer = QStringLiteral("The controller does not answer");
const QString kDisconnected = QStringLiteral("The programmer was disconnected");
const QString kStrayInput = QStringLiteral(
    "The programmer sent bytes that no frame asked for; nothing was taken from them");
const QString kSettingsNotRestored = QStringLiteral(
    "The programmer did not take the SCK and voltage settings again after it was plugged in");

// Every operation that needs the chip, Autodetect aside, which has answers of its own.
const Handler kOperations[] = {
    "ReadID",     "ReadCal",   "ReadFuse",  "VerifyFuse",   "WriteFuse",  "ReadLock",
    "VerifyLock", "WriteLock", "Erase",     "ReadFlash",    "WriteFlash", "VerifyFlash",
    "ReadEEP",    "WriteEEP",  "VerifyEEP", "ReadFlashScr", "ReadEEPScr",
};

// The main window with an ATMega8 chosen, the file names set: images of FF for the writes and
// verifies, which a silent chip would seem to hold, and a target for the reads.
struct Desk : EmulatedForm {
  Desk() {
    ChooseWithoutWire("ATMega8");
    QFile image(folder.filePath(QStringLiteral("blank.hex")));
    EXPECT_TRUE(image.open(QIODevice::WriteOnly));
    image.write(":04000000FFFFFFFF00\n:00000001FF\n");
    image.close();
    TypeFileName("FlashFile", image.fileName());
    TypeFileName("EEPFile", image.fileName());
  }

  QTemporaryDir folder;
};

TEST(LinkFailureMessage, EveryOperationNamesTheRealCause) {
  const struct {
    const char* name;
    std::function<void(Desk&)> fault;
    QString message;
  } cases[] = {
      {"no chip answers", [](Desk& d) { d.Chip().neverSyncs = true; }, kNoAnswer},
      {"programmer unplugged after the entry",
       [](Desk& d) { d.programmer.Faults().unplugAtFrame = 2; }, kDisconnected},
      {"the entry's reply sent twice",
       [](Desk& d) { d.programmer.Faults().repeatedReplyAtFrame = 1; }, kStrayInput},
      // The SCK chosen before the programmer was plugged in again is sent ahead of the first
      // chip frame, and the re-plugged programmer does not answer it.
      {"the SCK not taken again after a re-plug",
       [](Desk& d) {
         d.Pick("SCK", QStringLiteral("2 kHz"));
         d.dialogs.messages.clear();
         d.programmer.Replug();
         d.programmer.Faults().noReplyAtFrame = d.programmer.FramesSeen() + 1;
       },
       kSettingsNotRestored},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
      const Handler operation = kOperations[i];
      Desk desk;
      SCOPED_TRACE(std::string(c.name) + ", operation " + std::to_string(i));
      c.fault(desk);
      desk.dialogs.AnswerQuestions({true});  // a read may replace its target
      desk.Press(operation);
      EXPECT_EQ(desk.dialogs.messages.join('|').toStdString(), c.message.toStdString());
      EXPECT_FALSE(desk.programmer.LineOpen());
    }
  }
}

}  // namespace
}  // namespace quintarel
