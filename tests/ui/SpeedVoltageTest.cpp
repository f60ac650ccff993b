// SPDX-License-Identifier: MIT
#include <QComboBox>

#include "tests/ui/FormFixture.h"
#include "tests/ui/WireScript.h"

namespace quintarel {
namespace {

class SpeedVoltageTest : public FormFixture {};

// Each pick is an operation of its own: open, the one command, close; no reset, no break.
TEST_F(SpeedVoltageTest, EachItemSendsItsValueInAnOpeningOfItsOwn) {
  const struct {
    const char* list;
    const char* item;
    const char* frame;
  } cases[] = {
      {"SCK", "1 MHz", "EE 00"},   {"SCK", "250 kHz", "EE 02"}, {"SCK", "50 kHz", "EE 0A"},
      {"SCK", "10 kHz", "EE 32"},  {"SCK", "2 kHz", "EE FA"},   {"Voltage", "3.3 V", "EF 00"},
      {"Voltage", "5 V", "EF 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    programmer.Log().Clear();
    Pick(c.list, QString::fromLatin1(c.item));
    EXPECT_EQ(WireScript(programmer), (Script{"open", c.frame, "close"}));
    const std::vector<std::uint8_t> sent = programmer.Log().SentFrames().at(0);
    const auto reply = programmer.Log().Events().at(1).reply;
    EXPECT_EQ(reply.size(), 2u);
    const auto& held = sent[0] == 0xEE ? programmer.SckValue() : programmer.VoltageValue();
    EXPECT_EQ(held, sent[1]);
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_FALSE(programmer.LineOpen());
}

TEST_F(SpeedVoltageTest, FailedCommandIsReportedAndTheSelectionStays) {
  const struct {
    const char* list;
    const char* item;
    const char* message;
  } cases[] = {
      {"SCK", "10 kHz", "Error changing SCK speed"},
      {"Voltage", "3.3 V", "Error changing supply voltage"},
  };
  int frame = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    dialogs.messages.clear();
    programmer.Faults().shortReplyAtFrame = ++frame;
    Pick(c.list, QString::fromLatin1(c.item));
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(List(c.list)->currentText(), QString::fromLatin1(c.item));
    EXPECT_FALSE(programmer.LineOpen());
  }
}

// The choices stay, for the next programmer found; each says that none was.
TEST_F(SpeedVoltageTest, WithoutProgrammerNothingIsSentAndEachChoiceSaysSo) {
  programmer.Faults().noPort = true;
  Pick("SCK", QStringLiteral("2 kHz"));
  Pick("Voltage", QStringLiteral("3.3 V"));
  EXPECT_EQ(WireScript(programmer), (Script{"open refused", "open refused"}));
  EXPECT_EQ(dialogs.messages, QStringList(2, kNoProgrammerMessage));
  EXPECT_EQ(List("SCK")->currentText(), QStringLiteral("2 kHz"));
  EXPECT_EQ(List("Voltage")->currentText(), QStringLiteral("3.3 V"));
  EXPECT_FALSE(programmer.SckValue().has_value());
}

}  // namespace
}  // namespace quintarel
