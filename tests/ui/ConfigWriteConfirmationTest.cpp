// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

// An ATMega8 holding its defaults, chosen in the window.
class ConfigWriteConfirmationTest : public FormFixture {
 protected:
  ConfigWriteConfirmationTest() {
    ChooseWithoutWire("ATMega8");
    Button("WriteFuse")->setEnabled(true);
    Button("WriteLock")->setEnabled(true);
    programmer.Chip()->lowFuse = 0xE1;
    programmer.Chip()->highFuse = 0xD9;
  }

  void Type(ConfigByte byte, const char* text) { Commit(byte, QString::fromLatin1(text)); }

  int WritesSent() {
    int writes = 0;
    for (const auto& frame : programmer.Log().SentFrames()) {
      writes += frame.size() == 4 && frame[0] == 0xAC && frame[1] != 0x53;
    }
    return writes;
  }
};

TEST_F(ConfigWriteConfirmationTest, HazardsAskFirstAndCancelSendsNoWrite) {
  const struct {
    const char* name;
    ConfigByte byte;
    const char* text;
    const char* button;
    const char* hazard;  // a line the question holds
  } cases[] = {
      {"RSTDISBL", ConfigByte::HF, "59", "WriteFuse",
       "RSTDISBL programmed: the RESET pin becomes an I/O pin"},
      {"an external crystal", ConfigByte::LF, "FF", "WriteFuse",
       "The new clock source is an external crystal or clock"},
      {"lock mode 3", ConfigByte::LB, "FC", "WriteLock", "Lock mode 3"},
  };
  for (const bool write : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (write ? ", Write" : ", Cancel"));
      Type(ConfigByte::LF, "E1");
      Type(ConfigByte::HF, "D9");
      Type(ConfigByte::LB, "FF");
      Type(c.byte, c.text);
      programmer.Chip()->lowFuse = 0xE1;
      programmer.Chip()->highFuse = 0xD9;
      programmer.Chip()->lockByte = 0xFF;
      programmer.Log().Clear();
      dialogs.questions.clear();
      dialogs.messages.clear();
      dialogs.AnswerQuestions({write});

      Press(c.button);

      ASSERT_EQ(dialogs.questions.size(), 1);
      EXPECT_TRUE(dialogs.questions[0].contains(QString::fromLatin1(c.hazard)))
          << dialogs.questions[0].toStdString();
      EXPECT_EQ(WritesSent(), write ? (c.byte == ConfigByte::LB ? 1 : 2) : 0);
      EXPECT_EQ(dialogs.messages.isEmpty(), !write);
    }
  }
}

// Written after a Write, the fuses read back in the write's own session and the window says
// why the chip will not answer again, in the words programmer-cli --force prints; the next
// operation finds the chip silent.
TEST_F(ConfigWriteConfirmationTest, ALockOutWriteAnsweredWriteSaysWhyTheChipFallsSilent) {
  const struct {
    ConfigByte byte;
    const char* text;
    const char* message;
  } cases[] = {
      {ConfigByte::HF, "59",
       "Fuses are written. RSTDISBL is programmed: the chip no longer answers serial "
       "programming"},
      {ConfigByte::LF, "FF",
       "Fuses are written. The chip now runs on a clock from the board (External crystal or "
       "resonator): it answers only with that clock present"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Type(ConfigByte::LF, "E1");
    Type(ConfigByte::HF, "D9");
    Type(c.byte, c.text);
    programmer.Chip()->lowFuse = 0xE1;
    programmer.Chip()->highFuse = 0xD9;  // latched at the write's reset: the chip answers
    dialogs.questions.clear();
    dialogs.messages.clear();
    dialogs.AnswerQuestions({true});

    Press("WriteFuse");

    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
    dialogs.messages.clear();
    Press("ReadFuse");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The controller does not answer")});
  }
}

TEST_F(ConfigWriteConfirmationTest, TheQuestionNamesEachBitAndItsDanger) {
  Type(ConfigByte::LF, "E1");
  Type(ConfigByte::HF, "59");
  Press("WriteFuse");
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0].toStdString(),
            "This write changes:\n"
            "  RSTDISBL (high fuse, bit 7): programmed\n"
            "\n"
            "Dangerous:\n"
            "  RSTDISBL programmed: the RESET pin becomes an I/O pin, and serial programming is no "
            "longer possible (only high-voltage programming recovers the chip)\n"
            "\n"
            "Write anyway?");
  EXPECT_EQ(programmer.Chip()->highFuse, 0xD9) << "cancelled";
}

TEST_F(ConfigWriteConfirmationTest, TheSameValueOrHarmlessBitsAskNothing) {
  const struct {
    const char* name;
    const char* low;
    const char* high;
  } cases[] = {
      {"the same again", "E1", "D9"},
      {"EESAVE only", "E1", "D1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(ConfigByte::LF, c.low);
    Type(ConfigByte::HF, c.high);
    dialogs.messages.clear();
    Press("WriteFuse");
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Fuses are written successfully")});
  }
  EXPECT_EQ(programmer.Chip()->highFuse, 0xD1);
}

TEST_F(ConfigWriteConfirmationTest, AClockChangeAsksAndSaysBothClocks) {
  Type(ConfigByte::LF, "E4");
  Press("WriteFuse");
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral(
      "The clock: Internal RC oscillator 8 MHz, instead of Internal RC oscillator 1 MHz")))
      << dialogs.questions[0].toStdString();
  EXPECT_FALSE(dialogs.questions[0].contains(QStringLiteral("Dangerous")));
}

// An ATtiny12, whose fuse write changes SPIEN: its box is the user's to clear, and writing it
// asks first, since the chip then leaves serial programming for good.
class SpienWriteConfirmationTest : public FormFixture {
 protected:
  SpienWriteConfirmationTest() : FormFixture("ATTiny12") {
    ChooseWithoutWire("ATTiny12");
    Button("WriteFuse")->setEnabled(true);
  }
};

TEST_F(SpienWriteConfirmationTest, ClearingTheSpienBoxAsksBeforeTheWrite) {
  QCheckBox* spien = Box({ConfigByte::LF, 5});
  ASSERT_TRUE(spien->isEnabled());
  ASSERT_TRUE(spien->isChecked());
  spien->click();
  EXPECT_EQ(Edit(ConfigByte::LF)->text(), QStringLiteral("72"));

  for (const bool write : {false, true}) {
    SCOPED_TRACE(write ? "Write" : "Cancel");
    dialogs.questions.clear();
    dialogs.AnswerQuestions({write});
    Press("WriteFuse");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].toStdString(),
              "This write changes:\n"
              "  SPIEN (low fuse, bit 5): unprogrammed\n"
              "\n"
              "Dangerous:\n"
              "  SPIEN unprogrammed: the chip switches serial programming off, and it is no longer "
              "possible (only high-voltage programming recovers the chip)\n"
              "\n"
              "Write anyway?");
    EXPECT_EQ(programmer.Chip()->lowFuse, write ? 0x72 : 0x52);
  }
}

}  // namespace
}  // namespace quintarel
