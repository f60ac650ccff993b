// SPDX-License-Identifier: MIT
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devices/NaturalOrder.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/WireScript.h"

namespace quintarel {
namespace {

std::vector<std::string> Items(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) {
    items.push_back(list.itemText(i).toStdString());
  }
  return items;
}

// The completer's offer: the items its popup lists for the text typed so far.
std::vector<std::string> Offered(const QComboBox& list) {
  std::vector<std::string> offered;
  const QAbstractItemModel* model = list.completer()->completionModel();
  for (int row = 0; row < model->rowCount(); ++row) {
    offered.push_back(model->index(row, 0).data().toString().toStdString());
  }
  return offered;
}

// No programmer: a choice applies its device and says nothing of an attached chip.
class DeviceListTest : public FormFixture {
 protected:
  DeviceListTest() { programmer.Faults().noPort = true; }
  QComboBox& Manual() const { return *List("Manual"); }
};

// A user who knew where a seed device stood finds it there still; the new ones follow in the
// order a reader expects, and every entry of the table is there exactly once.
TEST_F(DeviceListTest, SeedDevicesComeFirstInTheirOrderThenTheOthersInNaturalOrder) {
  const std::vector<std::string> items = Items(Manual());
  ASSERT_EQ(items.size(), DeviceTable().size());
  const std::vector<std::string> seed(ManualDeviceNames().begin(), ManualDeviceNames().end());
  EXPECT_EQ(std::vector(items.begin(), items.begin() + 35), seed);
  EXPECT_TRUE(std::is_sorted(items.begin() + 35, items.end(), NaturalLess));
  std::set<std::string> table;
  for (const DeviceEntry& entry : DeviceTable()) {
    table.insert(std::string(entry.name));
  }
  EXPECT_EQ(std::set(items.begin(), items.end()), table);
  const std::vector<std::string> firstNew{"AT90CAN32", "AT90CAN64", "AT90CAN128",
                                          "AT90PWM2",  "AT90PWM2B", "AT90PWM216"};
  EXPECT_EQ(std::vector(items.begin() + 35, items.begin() + 41), firstNew);
  const auto at = [&items](const char* name) { return std::ranges::find(items, name); };
  EXPECT_LT(at("ATMega8U2"), at("ATMega16U2"));
  EXPECT_LT(at("ATMega48P"), at("ATMega48PB"));
  EXPECT_LT(at("ATTiny441"), at("ATTiny1634"));
}

// Typed keys reach the list as a user's do: part of a name offers the entries that contain
// it, in any letter case, and Enter on the offer chooses it as a click on the list would.
TEST_F(DeviceListTest, TypingPartOfANameOffersItsEntriesAndEnterChoosesOne) {
  const struct {
    const char* typed;
    std::vector<std::string> offered;
    int downs;  // to the entry chosen
    const char* chosen;
  } cases[] = {
      {"2560", {"ATMega2560"}, 1, "ATMega2560"},
      {"u4", {"ATMega16U4", "ATMega32U4"}, 2, "ATMega32U4"},
      {"tiny84", {"ATTiny84", "ATTiny841"}, 2, "ATTiny841"},
  };
  ShowActive();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Manual().setFocus();
    QTest::keyClick(&Manual(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Manual(), Qt::Key_Delete);
    programmer.Log().Clear();
    QTest::keyClicks(&Manual(), QString::fromLatin1(c.typed));
    QAbstractItemView* popup = Manual().completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(Offered(Manual()), c.offered);
    for (int i = 0; i < c.downs; ++i) {
      QTest::keyClick(popup, Qt::Key_Down);
    }
    QTest::keyClick(popup, Qt::Key_Return);

    EXPECT_FALSE(popup->isVisible());
    // One manual change for one choice: one attempt to reach the programmer.
    EXPECT_EQ(WireScript(programmer), Script{"open refused"});
    EXPECT_EQ(Probe().DeviceName(), c.chosen);
    EXPECT_EQ(Manual().currentText().toStdString(), c.chosen);
    EXPECT_EQ(Edit(ConfigByte::LF)->text().toStdString(), FindDeviceByName(c.chosen)->lfDefault);
  }
  EXPECT_EQ(Manual().count(), int(DeviceTable().size()));  // nothing typed became an item
}

// Text that names no entry chooses nothing and gives way to the chosen device's name.
TEST_F(DeviceListTest, TextLeftUnchosenGivesWayToTheChosenDevice) {
  ShowActive();
  quintarel::Pick(&Manual(), QStringLiteral("ATMega8"));
  Manual().setFocus();
  QTest::keyClick(&Manual(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&Manual(), QStringLiteral("zzz"));
  programmer.Log().Clear();
  QTest::keyClick(&Manual(), Qt::Key_Return);
  EXPECT_TRUE(WireScript(programmer).empty());
  EXPECT_EQ(Probe().DeviceName(), "ATMega8");
  EXPECT_EQ(Manual().currentText(), QStringLiteral("ATMega8"));
  EXPECT_EQ(Manual().count(), int(DeviceTable().size()));
}

// A new family's own bits, chosen through the list, as their io headers place them.
TEST_F(DeviceListTest, ChoosingANewFamilyShowsItsOwnBitNames) {
  const struct {
    const char* device;
    BitBox box;
    const char* caption;
  } cases[] = {
      {"ATTiny841", {ConfigByte::EF, 7}, "ULPOSCSEL2"},
      {"ATTiny841", {ConfigByte::LF, 4}, "SUT"},
      {"ATMega32U4", {ConfigByte::EF, 3}, "HWBE"},
      {"ATMega2560", {ConfigByte::EF, 2}, "BODLEVEL2"},
      {"ATMega2560", {ConfigByte::HF, 7}, "OCDEN"},
      {"AT90CAN128", {ConfigByte::EF, 3}, "BODLEVEL2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + BoxName(c.box));
    quintarel::Pick(&Manual(), QString::fromLatin1(c.device));
    const QCheckBox* box = Box(c.box);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.caption));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->toolTip().startsWith(box->text() + QStringLiteral(": ")));
  }
}

}  // namespace
}  // namespace quintarel
