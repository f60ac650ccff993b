// SPDX-License-Identifier: MIT
// The windows worked from the keyboard alone: mnemonics, Tab, Enter, Esc and the shortcuts.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/ui/FormFixture.h"
#include "ui/About.h"
#include "ui/Flash.h"

namespace quintarel {
namespace {

class KeyboardTest : public FormFixture {
 protected:
  // A key as the user presses it, to whatever has the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Tab until the control has the focus, as far as once round the window.
  static void TabTo(const QWidget* control) {
    for (int i = 0; i < 150 && QApplication::focusWidget() != control; ++i) {
      Key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
  }
  // Alt and a mnemonic that several controls share: each press moves the focus to the next.
  static void AltTo(Qt::Key key, const QWidget* control) {
    for (int i = 0; i < 4 && QApplication::focusWidget() != control; ++i) {
      Key(key, Qt::AltModifier);
    }
    ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
  }
  void Autodetect() {
    Key(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(Edit("ID")->text(), QStringLiteral("1E 93 07"));
  }
};

TEST_F(KeyboardTest, AFuseWriteFromMnemonicsTabAndTyping) {
  ShowActive();
  Autodetect();
  Key(Qt::Key_F, Qt::AltModifier);  // the Fuses group: its first control takes the focus
  EXPECT_EQ(QApplication::focusWidget()->parentWidget(), Find<QGroupBox>("GroupBox2"));
  TabTo(Edit(ConfigByte::HF));
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("D1"));
  Key(Qt::Key_Tab);  // leaving the edit commits it
  EXPECT_TRUE(Box({ConfigByte::HF, 3})->isChecked()) << "EESAVE programmed";

  Key(Qt::Key_W, Qt::AltModifier);

  QTRY_COMPARE(Chip().highFuse, 0xD1);
}

TEST_F(KeyboardTest, AFlashWriteFromCtrlOAndEnterOnTheFocusedButton) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("blink.hex"));
  {
    QFile hex(file);
    ASSERT_TRUE(hex.open(QIODevice::WriteOnly));
    hex.write(":02000000FECF31\n:00000001FF\n");
  }
  dialogs.AnswerFileDialogs({file});
  ShowActive();
  Autodetect();

  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_FALSE(dialogs.fileRequests[0].save);
  EXPECT_EQ(dialogs.fileRequests[0].options.defaultSuffix, QStringLiteral("hex"));
  EXPECT_EQ(Edit("FlashFile")->text(), file);

  dialogs.messages.clear();
  AltTo(Qt::Key_T, Button("WriteFlash"));  // "Wri&te", shared with the EEPROM group's
  EXPECT_TRUE(dialogs.messages.isEmpty()) << "a shared mnemonic only moves the focus";
  Key(Qt::Key_Return);

  ASSERT_GE(Chip().flash.size(), 2u);
  EXPECT_EQ(Chip().flash[0], 0xFE);
  EXPECT_EQ(Chip().flash[1], 0xCF);
  EXPECT_EQ(dialogs.messages,
            QStringList{"Flash-memory is written successfully\nVerification successful"});
}

TEST_F(KeyboardTest, EscClosesTheContentWindowAndTheAboutBoxAndCtrlQTheMainWindow) {
  ShowActive();
  TFlashForm& content = Probe().ContentWindow();
  content.ShowIn(ContentMode::Flash);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&content));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(content.isVisible());

  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QWidget* shown = nullptr;
  QTimer::singleShot(0, [&shown] {
    shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  Key(Qt::Key_F1);
  ASSERT_NE(Probe().AboutBox(), nullptr);
  EXPECT_EQ(shown, Probe().AboutBox());
  EXPECT_FALSE(Probe().AboutBox()->isVisible());
  EXPECT_EQ(Probe().AboutBox()->result(), QDialog::Rejected);

  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace quintarel
