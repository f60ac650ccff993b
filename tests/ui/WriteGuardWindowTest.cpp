// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCheckBox>
#include <string>
#include <vector>

#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;

QString Fixture(const char* name) {
  return QString::fromUtf8(QUINTAREL_HEX_FIXTURES) + "/" + QString::fromUtf8(name);
}

// Frames that change the chip: erase, fuse and lock writes, flash loads, EEPROM writes.
std::vector<Bytes> Writes(EmulatedProgrammer& programmer) {
  std::vector<Bytes> writes;
  for (const Bytes& frame : programmer.Log().SentFrames()) {
    const bool programs =
        frame.size() == 4 && ((frame[0] == 0xAC && frame[1] != 0x53) || frame[0] == 0x40 ||
                              frame[0] == 0x48 || frame[0] == 0x4C || frame[0] == 0xC0);
    if (programs) {
      writes.push_back(frame);
    }
  }
  return writes;
}

class WriteGuardWindow : public FormFixture {
 protected:
  WriteGuardWindow() : FormFixture("ATMega328P") {
    TypeFileName("FlashFile", Fixture("blink.hex"));
    TypeFileName("EEPFile", Fixture("blink.eep"));
  }
  void Run(const char* button) {
    programmer.Log().Clear();
    dialogs.messages.clear();
    dialogs.questions.clear();
    Press(button);
  }
};

// An ATMega328P in the socket while the user chose an ATMega8515 by hand: its fuse bytes mean
// other things (LF E1 would select an external clock there), so nothing is written unasked.
TEST_F(WriteGuardWindow, AnotherChipThanTheChosenOneIsWrittenOnlyWhenTheUserSaysSo) {
  ChooseDevice("ATMega8515");
  const QString question = QStringLiteral(
      "The attached chip is an ATMega328P (1E 95 0F), not the chosen ATMega8515. Write anyway?");
  const std::uint8_t lowFuse = Chip().lowFuse;
  for (const char* button : {"WriteFuse", "WriteLock", "Erase", "WriteFlash", "WriteEEP"}) {
    SCOPED_TRACE(button);
    Run(button);  // the question's default answer: Cancel
    EXPECT_EQ(dialogs.questions, QStringList{question});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Writes(programmer), std::vector<Bytes>{});
    EXPECT_FALSE(programmer.LineOpen());
  }
  EXPECT_EQ(Chip().lowFuse, lowFuse);

  // Written all the same, in the ATMega8515's pages of 32 words where the chip's hold 64: the
  // verify after it finds what the chip holds instead.
  dialogs.AnswerQuestions({true});
  Run("WriteFlash");
  EXPECT_EQ(dialogs.questions, QStringList{question});
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("Verification failed\nFirst difference at 0x"))
      << dialogs.messages[0].toStdString();
  EXPECT_FALSE(Writes(programmer).empty());
}

// Lock mode 2 or 3: the chip would ignore the write and a later verify pass nothing.
TEST_F(WriteGuardWindow, ALockedChipIsWrittenOnlyByAWriteThatErasesItFirst) {
  ChooseDevice("ATMega328P");
  Chip().lockByte = 0xFC;
  const QString locked = QStringLiteral("The chip is locked (LB=FC): erase it first");
  Find<QCheckBox>("AutoEraseCheck")->setChecked(false);
  for (const char* button : {"WriteEEP", "WriteFlash", "WriteFuse"}) {
    SCOPED_TRACE(button);
    dialogs.AnswerQuestions({true});  // the fuse write's clock question, were it asked
    Run(button);
    EXPECT_EQ(dialogs.messages, QStringList{locked});
    EXPECT_EQ(Writes(programmer), std::vector<Bytes>{});
  }

  Find<QCheckBox>("AutoEraseCheck")->setChecked(true);
  Run("WriteFlash");
  EXPECT_EQ(dialogs.messages,
            QStringList{"Flash-memory is written successfully\nVerification successful"});
  EXPECT_EQ(Chip().lockByte, 0xFF);
}

}  // namespace
}  // namespace quintarel
