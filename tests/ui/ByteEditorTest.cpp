// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "tests/ui/FormFixture.h"
#include "ui/QtDialogs.h"

namespace quintarel {
namespace {

// Boxes as a mask: bit n set when box n is checked (the bit is 0) or disabled.
std::uint8_t CheckedMask(const TForm1& form, ConfigByte byte) {
  std::uint8_t mask = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (BoxOf(form, {byte, bit})->isChecked()) {
      mask |= std::uint8_t(1u << bit);
    }
  }
  return mask;
}

// Brings the boxes of a byte into a state from code, so the edit follows them.
void SetBoxes(TForm1& form, ConfigByte byte, std::uint8_t checked, std::uint8_t disabled) {
  for (int bit = 0; bit < 8; ++bit) {
    BoxOf(form, {byte, bit})->setChecked((checked >> bit) & 1);
    BoxOf(form, {byte, bit})->setEnabled(!((disabled >> bit) & 1));
  }
}

void Type(QLineEdit* edit, const char* text) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->clear();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

// Accepts the modal dialog once it has taken the focus; tells whether the window's focus
// widget lost the focus to it.
void AcceptModalWhenActive(bool* focusLeft, QWidget* formerFocus) {
  QTimer::singleShot(0, [focusLeft, formerFocus] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The window system activates the dialog before the application moves the focus into it.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    if (focusLeft != nullptr) {
      *focusLeft = !formerFocus->hasFocus();
    }
    dialog->accept();
  });
}

class ByteEditorTest : public FormFixture {};

struct CommitCase {
  const char* name;
  ConfigByte byte;
  std::uint8_t checkedBefore;
  std::uint8_t disabledBefore;
  const char* typed;
  Qt::Key key;
  const char* textAfter;
  std::uint8_t checkedAfter;
  const char* message = nullptr;  // none for a text that is a byte
};

// Without a device, the examples are the ATMega8's defaults.
constexpr const char* kHighFuseRefused = "High fuse: type two hexadecimal digits, such as D9";
constexpr const char* kLowFuseRefused = "Low fuse: type two hexadecimal digits, such as E1";

// A text that is not a byte is refused whole, never cut to its first two characters: it stays as
// typed and the boxes as they were.
TEST_F(ByteEditorTest, EnterCommitsTheTypedByteAndOtherKeysDoNothing) {
  using B = ConfigByte;
  const CommitCase cases[] = {
      {"7F", B::HF, 0x00, 0x00, "7F", Qt::Key_Return, "7F", 0x80},
      {"keypad Enter", B::HF, 0x00, 0x00, "7F", Qt::Key_Enter, "7F", 0x80},
      {"all bits programmed", B::LB, 0x00, 0x00, "00", Qt::Key_Return, "00", 0xFF},
      {"extended fuse", B::EF, 0x00, 0x00, "C3", Qt::Key_Return, "C3", 0x3C},
      {"lower case", B::HF, 0x08, 0x00, "7f", Qt::Key_Return, "7F", 0x80},
      {"blanks around", B::HF, 0x00, 0x00, " d9 ", Qt::Key_Return, "D9", 0x26},
      {"three digits", B::HF, 0x08, 0x00, "1FF", Qt::Key_Return, "1FF", 0x08, kHighFuseRefused},
      {"letters after two digits", B::HF, 0x00, 0x00, "7Fabzzq", Qt::Key_Return, "7Fabzzq", 0x00,
       kHighFuseRefused},
      {"third character", B::HF, 0x00, 0x00, "1FX", Qt::Key_Return, "1FX", 0x00, kHighFuseRefused},
      {"one character", B::HF, 0x00, 0x00, "5", Qt::Key_Return, "5", 0x00, kHighFuseRefused},
      {"empty", B::LF, 0x01, 0x00, "", Qt::Key_Return, "", 0x01, kLowFuseRefused},
      {"lock bits", B::LB, 0x00, 0x00, "0x", Qt::Key_Return, "0x", 0x00,
       "Lock bits: type two hexadecimal digits, such as FF"},
      {"disabled unchecked bit stays 1", B::HF, 0x00, 0x80, "25", Qt::Key_Return, "A5", 0x5A},
      {"disabled checked bit stays 0", B::LF, 0x20, 0x20, "FF", Qt::Key_Return, "DF", 0x20},
      {"bad text leaves the boxes", B::LF, 0x21, 0x20, "zz", Qt::Key_Return, "zz", 0x21,
       kLowFuseRefused},
      {"Escape", B::HF, 0x08, 0x00, "7F", Qt::Key_Escape, "7F", 0x08},
      {"arrow", B::EF, 0x00, 0x00, "00", Qt::Key_Right, "00", 0x00},
  };
  ShowActive();
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoxes(form, c.byte, c.checkedBefore, c.disabledBefore);
    dialogs.messages.clear();
    QLineEdit* edit = Edit(c.byte);
    Type(edit, c.typed);
    QTest::keyClick(edit, c.key);
    EXPECT_EQ(edit->text().toStdString(), c.textAfter);
    EXPECT_EQ(CheckedMask(form, c.byte), c.checkedAfter);
    EXPECT_EQ(dialogs.messages,
              c.message != nullptr ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    SetBoxes(form, c.byte, 0x00, 0x00);
    edit->setText(QStringLiteral("FF"));
    QTest::keyClick(edit, Qt::Key_Return);
  }
}

struct LeaveCase {
  const char* how;
  const char* typed;
  std::function<void(TForm1&)> leave;
  const char* textAfter;
  std::uint8_t checkedAfter;
};

TEST_F(ByteEditorTest, LeavingTheEditForAnotherControlCommits) {
  const LeaveCase cases[] = {
      {"Tab", "1f", [](TForm1& f) { QTest::keyClick(EditOf(f, ConfigByte::HF), Qt::Key_Tab); },
       "1F", 0xE0},
      {"Backtab", "1f",
       [](TForm1& f) { QTest::keyClick(EditOf(f, ConfigByte::HF), Qt::Key_Backtab); }, "1F", 0xE0},
      {"click on another edit", "1f",
       [](TForm1& f) { QTest::mouseClick(EditOf(f, ConfigByte::LF), Qt::LeftButton); }, "1F", 0xE0},
      // The commit runs before the click toggles the box.
      {"click on one of its boxes", "00",
       [](TForm1& f) {
         QTest::mouseClick(BoxOf(f, {ConfigByte::HF, 0}), Qt::LeftButton);
       },
       "01", 0xFE},
  };
  ShowActive();
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.how);
    Type(Edit(ConfigByte::HF), c.typed);
    c.leave(form);
    EXPECT_FALSE(Edit(ConfigByte::HF)->hasFocus());
    EXPECT_EQ(Edit(ConfigByte::HF)->text().toStdString(), c.textAfter);
    EXPECT_EQ(CheckedMask(form, ConfigByte::HF), c.checkedAfter);
    SetBoxes(form, ConfigByte::HF, 0x00, 0x00);
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ByteEditorTest, AMessageBoxTakingTheFocusCommitsNothing) {
  ShowActive();
  Type(Edit(ConfigByte::HF), "1f");
  bool focusLeft = false;
  AcceptModalWhenActive(&focusLeft, Edit(ConfigByte::HF));
  QMessageBox::information(&form, QStringLiteral("title"), QStringLiteral("another window"));
  EXPECT_TRUE(focusLeft);
  EXPECT_EQ(Edit(ConfigByte::HF)->text(), QStringLiteral("1f"));
  EXPECT_EQ(CheckedMask(form, ConfigByte::HF), 0x00);
  QTest::keyClick(Edit(ConfigByte::HF), Qt::Key_Return);
  EXPECT_EQ(Edit(ConfigByte::HF)->text(), QStringLiteral("1F"));
}

// The real message box takes the focus from the edit while its commit runs.
class AcceptingQtDialogs : public QtDialogs {
 public:
  AcceptingQtDialogs() : QtDialogs(EnglishEdition()) {}
  void ShowMessage(const QString& text, MessageKind kind) override {
    messages.append(text);
    AcceptModalWhenActive(nullptr, nullptr);
    QtDialogs::ShowMessage(text, kind);
  }
  QStringList messages;
};

TEST(ByteEditorMessageTest, ABadTextIsReportedOnceInARealMessageBox) {
  VirtualClock clock;
  EmulatedProgrammer programmer{clock, nullptr};
  AcceptingQtDialogs dialogs;
  TForm1 form{{dialogs, programmer, clock, EnglishEdition()}};
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  BoxOf(form, {ConfigByte::HF, 3})->setChecked(true);
  Type(EditOf(form, ConfigByte::HF), "1FF");
  QTest::keyClick(EditOf(form, ConfigByte::HF), Qt::Key_Return);
  EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(kHighFuseRefused)});
  EXPECT_EQ(EditOf(form, ConfigByte::HF)->text(), QStringLiteral("1FF"));
  EXPECT_EQ(CheckedMask(form, ConfigByte::HF), 0x08);
}

// The press on a button commits the edit it takes the focus from; the message box of a bad text
// takes the release, and the button must not stay drawn pressed. The Write it would have
// started says nothing more and sends nothing.
TEST(ByteEditorMessageTest, AButtonPressedIntoABadTextDoesNotStayPressed) {
  VirtualClock clock;
  EmulatedProgrammer programmer{clock, nullptr};
  AcceptingQtDialogs dialogs;
  TForm1 form{{dialogs, programmer, clock, EnglishEdition()}};
  ButtonOf(form, "WriteFuse")->setEnabled(true);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EditOf(form, ConfigByte::HF)->setFocus();
  Type(EditOf(form, ConfigByte::HF), "zz");

  QTest::mousePress(ButtonOf(form, "WriteFuse"), Qt::LeftButton);
  QCoreApplication::processEvents();

  EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(kHighFuseRefused)});
  EXPECT_FALSE(ButtonOf(form, "WriteFuse")->isDown());
  QTest::mouseRelease(ButtonOf(form, "WriteFuse"), Qt::LeftButton);
  EXPECT_FALSE(ButtonOf(form, "WriteFuse")->isDown());
  EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(kHighFuseRefused)});
  EXPECT_TRUE(programmer.Log().Events().empty());
}

struct ToggleCase {
  ConfigByte byte;
  std::uint8_t checkedBefore;
  int bit;
  bool byUser;
  const char* textAfter;
};

TEST_F(ByteEditorTest, EveryChangeOfABoxFromCodeOrUserFlipsItsBitInTheText) {
  using B = ConfigByte;
  const ToggleCase cases[] = {
      {B::HF, 0x00, 3, false, "F7"}, {B::HF, 0x08, 3, false, "FF"}, {B::LB, 0xFF, 0, false, "01"},
      {B::HF, 0x00, 7, false, "7F"}, {B::EF, 0x80, 7, false, "FF"}, {B::LF, 0x00, 5, true, "DF"},
      {B::LB, 0x40, 6, true, "FF"},
  };
  ShowActive();
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << ConfigByteName(c.byte) << c.bit);
    SetBoxes(form, c.byte, c.checkedBefore, 0x00);
    QCheckBox* box = Box({c.byte, c.bit});
    if (c.byUser) {
      QTest::mouseClick(box, Qt::LeftButton);
    } else {
      box->setChecked(!box->isChecked());
    }
    EXPECT_EQ(Edit(c.byte)->text().toStdString(), c.textAfter);
    SetBoxes(form, c.byte, 0x00, 0x00);
  }
}

// A text that is not a byte has no bit to flip: the edit shows the byte of the boxes, unasked.
TEST_F(ByteEditorTest, ABoxChangedUnderABadTextShowsTheByteOfTheBoxes) {
  Edit(ConfigByte::HF)->setText(QStringLiteral("1FF"));
  Box({ConfigByte::HF, 3})->setChecked(true);
  EXPECT_EQ(Edit(ConfigByte::HF)->text(), QStringLiteral("F7"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ByteEditorTest, SettingABoxToTheStateItHasRunsNothing) {
  Box({ConfigByte::HF, 3})->setChecked(true);
  Edit(ConfigByte::HF)->setText(QStringLiteral("AA"));
  Box({ConfigByte::HF, 3})->setChecked(true);
  EXPECT_EQ(Edit(ConfigByte::HF)->text(), QStringLiteral("AA"));
}

TEST_F(ByteEditorTest, AnAppliedDeviceShowsItsBitsAndPinsSpien) {
  ChooseWithoutWire("ATTiny13");
  QCheckBox* spien = Box({ConfigByte::LF, 7});
  EXPECT_EQ(spien->text(), QStringLiteral("SPIEN"));
  EXPECT_TRUE(spien->isChecked());
  EXPECT_FALSE(spien->isEnabled());
  EXPECT_FALSE(Box({ConfigByte::HF, 7})->isEnabled());
  EXPECT_TRUE(Box({ConfigByte::HF, 7})->text().isEmpty());
  EXPECT_FALSE(Edit(ConfigByte::EF)->isEnabled());
  EXPECT_EQ(Edit(ConfigByte::LF)->text(), QStringLiteral("6A"));
  ShowActive();
  Type(Edit(ConfigByte::LF), "FF");
  QTest::keyClick(Edit(ConfigByte::LF), Qt::Key_Return);
  EXPECT_EQ(Edit(ConfigByte::LF)->text(), QStringLiteral("7F"));
}

// The ATtiny12 and ATtiny15L write SPIEN with their other fuse bits: the box follows the text.
TEST_F(ByteEditorTest, SpienOfTheChipsThatWriteItIsNotPinned) {
  const struct {
    const char* device;
    const char* typed;
    const char* committed;
  } cases[] = {
      {"ATTiny12", "FF", "FF"},
      {"ATTiny15L", "FF", "F3"},  // its bits 3 and 2 stay pinned, SPIEN does not
  };
  ShowActive();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    ChooseWithoutWire(c.device);
    QCheckBox* spien = Box({ConfigByte::LF, 5});
    EXPECT_EQ(spien->text(), QStringLiteral("SPIEN"));
    EXPECT_TRUE(spien->isEnabled());
    EXPECT_TRUE(spien->isChecked());
    EXPECT_FALSE(spien->toolTip().contains(QStringLiteral("cannot be changed")));
    Type(Edit(ConfigByte::LF), c.typed);
    QTest::keyClick(Edit(ConfigByte::LF), Qt::Key_Return);
    EXPECT_EQ(Edit(ConfigByte::LF)->text(), QString::fromLatin1(c.committed));
    EXPECT_FALSE(spien->isChecked());
  }
}

}  // namespace
}  // namespace quintarel
