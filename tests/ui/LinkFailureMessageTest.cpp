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
    std::function<void(EmulatedProgrammer&)> fault;
    QString message;
  } cases[] = {
      {"no chip answers", [](EmulatedProgrammer& p) { p.Chip()->neverSyncs = true; }, kNoAnswer},
      {"programmer unplugged after the entry",
       [](EmulatedProgrammer& p) { p.Faults().unplugAtFrame = 2; }, kDisconnected},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
      const Handler operation = kOperations[i];
      Desk desk;
      SCOPED_TRACE(std::string(c.name) + ", operation " + std::to_string(i));
      c.fault(desk.programmer);
      desk.dialogs.AnswerQuestions({true});  // a read may replace its target
      desk.Press(operation);
      EXPECT_EQ(desk.dialogs.messages.join('|').toStdString(), c.message.toStdString());
      EXPECT_FALSE(desk.programmer.LineOpen());
    }
  }
}

}  // namespace
}  // namespace quintarel
