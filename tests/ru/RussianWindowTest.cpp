// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

#include "tests/ru/RussianFormFixture.h"
#include "tests/ui/FormProbe.h"
#include "ui/About.h"
#include "ui/EmulatedCaption.h"

namespace quintarel {
namespace {

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items.append(list->itemText(i));
  }
  return items;
}

TEST(RussianWindow, OffersThe33DevicesWithoutTheATMega328Types) {
  const QStringList devices{"ATMega128",  "ATMega1280", "ATMega1281", "ATMega16", "ATMega162",
                            "ATMega164",  "ATMega165",  "ATMega168",  "ATMega32", "ATMega324",
                            "ATMega325",  "ATMega3250", "ATMega48",   "ATMega64", "ATMega640",
                            "ATMega644",  "ATMega645",  "ATMega6450", "ATMega8",  "ATMega8515",
                            "ATMega8535", "ATMega88",   "ATTiny12",   "ATTiny13", "ATTiny15L",
                            "ATTiny2313", "ATTiny24",   "ATTiny25",   "ATTiny26", "ATTiny44",
                            "ATTiny45",   "ATTiny84",   "ATTiny85"};
  RussianForm w;
  EXPECT_EQ(Items(w.List("Manual")), devices);
  EXPECT_EQ(w.List("Manual")->currentIndex(), -1);
}

TEST(RussianWindow, StartsAtTheFastestSpeedWithoutTheAbsentFeatures) {
  RussianForm w;
  EXPECT_EQ(w.List("SCK")->currentIndex(), 0);
  EXPECT_EQ(w.List("SCK")->currentText(), QStringLiteral("1 МГц"));
  for (const char* absent : {"Label14", "Voltage", "AutoEraseCheck", "ReadFlashScr", "ReadEEPScr",
                             "ShowFlash", "ShowEEP", "Panel2"}) {
    EXPECT_EQ(w.form.findChild<QWidget*>(QString::fromLatin1(absent)), nullptr) << absent;
  }
  EXPECT_EQ(w.form.findChild<QComboBox*>(QStringLiteral("Voltage")), nullptr);
  EXPECT_EQ(w.form.findChild<QCheckBox*>(QStringLiteral("AutoEraseCheck")), nullptr);
  EXPECT_FALSE(FormProbe(w.form).HasContentWindow());
  EXPECT_EQ(w.Button("Erase")->parentWidget()->objectName(), QStringLiteral("GroupBox3"));
  EXPECT_EQ(w.Probe().Link().policy, PortPolicy::KeepOpen);
  EXPECT_FALSE(w.programmer.LineOpen());
  EXPECT_TRUE(w.programmer.Log().Events().empty());
  const QStringList operations{
      "ReadID",     "ReadCal",     "ReadFuse",   "WriteFuse",   "VerifyFuse", "DefaultFuse",
      "ReadLock",   "WriteLock",   "VerifyLock", "DefaultLock", "Erase",      "ReadFlash",
      "WriteFlash", "VerifyFlash", "ReadEEP",    "WriteEEP",    "VerifyEEP"};
  for (const QPushButton* button : w.form.findChildren<QPushButton*>()) {
    EXPECT_NE(button->isEnabled(), operations.contains(button->objectName()))
        << button->objectName().toStdString();
  }
}

TEST(RussianWindow, TheWiderCaptionsMoveTheirNeighbours) {
  struct Place {
    const char* control;
    QRect place;  // a label's size is that of its text
  };
  const Place places[] = {
      {"Label6", {16, 517, 0, 0}},        {"Label1", {16, 46, 0, 0}},
      {"ID", {110, 42, 83, 21}},          {"ReadID", {200, 40, 97, 25}},
      {"Label5", {384, 46, 0, 0}},        {"CalCell", {512, 42, 79, 21}},
      {"ReadCal", {600, 40, 97, 25}},     {"Label12", {128, 20, 0, 0}},
      {"Label13", {464, 20, 0, 0}},       {"Label2", {8, 16, 0, 0}},
      {"Label3", {8, 56, 0, 0}},          {"Label4", {8, 96, 0, 0}},
      {"Label10", {8, 16, 0, 0}},         {"ReadFlash", {8, 42, 150, 25}},
      {"WriteFlash", {168, 42, 150, 25}}, {"VerifyFlash", {328, 42, 150, 25}},
      {"ReadEEP", {8, 42, 150, 25}},      {"WriteEEP", {168, 42, 150, 25}},
      {"VerifyEEP", {328, 42, 150, 25}},  {"GroupBox3", {8, 304, 697, 201}},
      {"Manual", {270, 14, 107, 21}},     {"SCK", {616, 14, 81, 21}},
  };
  RussianForm w;
  EXPECT_EQ(w.form.pos(), QPoint(191, 121));
  EXPECT_EQ(w.form.size(), QSize(729, 536));
  for (const Place& row : places) {
    SCOPED_TRACE(row.control);
    const auto* control = w.form.findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    if (row.place.isEmpty()) {
      EXPECT_EQ(control->pos(), row.place.topLeft());
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), row.place);
    }
  }
  // No Russian caption runs into its neighbour, with any device's bit names on the boxes.
  for (const QLabel* label : w.form.findChildren<QLabel*>()) {
    for (const QObject* sibling : label->parentWidget()->children()) {
      const auto* other = qobject_cast<const QWidget*>(sibling);
      if (other != nullptr && other != label) {
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << label->objectName().toStdString() << " meets " << other->objectName().toStdString();
      }
    }
  }
  for (std::string_view name : RussianEdition().devices) {
    w.ChooseWithoutWire(std::string(name).c_str());
    for (const QCheckBox* box : w.form.findChildren<QCheckBox*>()) {
      EXPECT_LE(box->sizeHint().width(), box->width()) << name << " " << box->text().toStdString();
    }
  }
}

TEST(RussianWindow, CarriesItsOwnSmallIcon) {
  RussianForm w;
  ASSERT_FALSE(w.form.windowIcon().isNull());
  EXPECT_EQ(w.form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

// The longer Russian rows at the top of the About box stand beside the chip of its picture, not
// over it (the chip's left pins start at 742 of the picture's 1000 pixels), and keep one left
// edge; the box carries the edition's icon.
TEST(RussianWindow, TheAboutTextStandsBesideTheChip) {
  const TAboutBox about(RussianEdition());
  const auto* picture = about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
  ASSERT_GT(picture->pixmap().width(), 0);
  const int chipLeft = picture->x() + picture->pixmap().width() * 742 / 1000;
  std::vector<int> lefts;
  for (const char* name : {"ProductName", "Label1", "Version"}) {
    const auto* row = about.findChild<QLabel*>(QString::fromLatin1(name));
    SCOPED_TRACE(row->text().toStdString());
    EXPECT_TRUE(row->text().contains(QRegularExpression(QStringLiteral("[а-я]"))) ||
                row->text().startsWith(QStringLiteral("Версия")));
    EXPECT_LT(row->x() + row->width(), chipLeft);
    EXPECT_GE(row->x(), 40) << "clear of the parts at the board's left";
    lefts.push_back(row->x());
  }
  EXPECT_EQ(lefts, std::vector<int>(3, lefts.front()));
  EXPECT_EQ(about.windowIcon().pixmap(32).toImage(),
            QIcon(QString::fromLatin1(RussianEdition().windowIcon)).pixmap(32).toImage());
}

TEST(RussianWindow, TabVisitsTheControlsOfTheEditionInTheirOrder) {
  // Rows top to bottom, each left to right, as in the English window but for its absent
  // controls.
  std::vector<std::string> expected{"ConnectContr", "Manual",  "SCK",    "ID",
                                    "ReadID",       "CalCell", "ReadCal"};
  for (const char* byte : {"HF", "LF", "EF", "LB"}) {
    if (std::string(byte) == "LB") {
      expected.insert(expected.end(), {"ReadFuse", "WriteFuse", "VerifyFuse", "DefaultFuse"});
    }
    for (int bit = 7; bit >= 0; --bit) {
      expected.push_back(byte + std::to_string(bit));
    }
    expected.push_back(byte);
  }
  expected.insert(expected.end(), {"ReadLock", "WriteLock", "VerifyLock", "DefaultLock", "Erase",
                                   "Port", "OpenHEX", "ReadFlash", "WriteFlash", "VerifyFlash",
                                   "OpenEEP", "ReadEEP", "WriteEEP", "VerifyEEP", "Button1"});
  RussianForm w;
  for (QWidget* control : w.form.findChildren<QWidget*>()) {
    control->setEnabled(true);
  }
  w.form.show();
  w.form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
  w.Button("ConnectContr")->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  do {
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (QApplication::focusWidget() != w.Button("ConnectContr") &&
           visited.size() <= expected.size());
  EXPECT_EQ(visited, expected);
}

TEST(RussianWindow, TheCaptionSaysInRussianThatTheProgrammerIsEmulated) {
  RussianForm w;
  MarkCaptionEmulated(w.form);
  EXPECT_EQ(w.form.windowTitle(), QString::fromUtf8("Quintarel for AVR — эмулятор программатора"));
}

}  // namespace
}  // namespace quintarel
