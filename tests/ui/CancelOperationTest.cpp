// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "hexfile/HexWriter.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/WireScript.h"
#include "ui/OffWindowThread.h"

namespace quintarel {
namespace {

// How the user stops an operation, each a real event on the window.
enum class Stop { CancelButton, Escape, CloseBox };

void StopBy(TForm1& form, Stop stop) {
  switch (stop) {
    case Stop::CancelButton: {
      auto* cancel = form.findChild<QPushButton*>(QStringLiteral("CancelOperation"));
      ASSERT_NE(cancel, nullptr);
      ASSERT_TRUE(cancel->isVisible()) << "the Cancel button shows only during an operation";
      QTest::mouseClick(cancel, Qt::LeftButton);
      break;
    }
    case Stop::Escape:
      QTest::keyClick(&form, Qt::Key_Escape);
      break;
    case Stop::CloseBox:
      form.close();
      break;
  }
}

QByteArray HexOf(std::size_t size, std::uint8_t value) {
  std::vector<std::uint8_t> image(size, value);
  std::ostringstream text;
  EXPECT_TRUE(WriteHexImage(text, image.data(), std::int64_t(image.size())));
  return QByteArray::fromStdString(text.str());
}

class CancelOperationTest : public FormFixture {
 protected:
  CancelOperationTest() : FormFixture("ATMega88") {
    ChooseWithoutWire("ATMega88");
    form.show();
  }

  QString WriteFile(const char* name, const QByteArray& content) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
  }

  // Presses the button; while frame `at` is on the wire the user stops the operation. True
  // when the operation ran off the window's thread.
  bool PressAndStop(QPushButton* button, int at, Stop stop) {
    bool offThread = false;
    programmer.Faults().actionAtFrame = programmer.FramesSeen() + at;
    programmer.Faults().action = [&] {
      offThread = QThread::currentThread() != form.thread();
      OnWindowThread(&form, [&] { StopBy(form, stop); });
    };
    programmer.Log().Clear();
    QTest::mouseClick(button, Qt::LeftButton);
    programmer.Faults().actionAtFrame = 0;
    return offThread;
  }

  // Nothing was sent after the frame the user stopped at, and the line ended with the break
  // set, so the chip runs, and the port closed.
  void ExpectStoppedAt(int at) {
    const Script script = WireScript(programmer);
    int frames = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i].find("pause") != 0 && script[i].find("break") != 0 && script[i] != "open" &&
          script[i] != "close") {
        ++frames;
        last = i;
      }
    }
    ASSERT_EQ(frames, at) << "not one frame after the cancel";
    EXPECT_EQ(Script(script.begin() + std::ptrdiff_t(last) + 1, script.end()),
              (Script{"break set", "close"}));
    EXPECT_FALSE(programmer.LineOpen());
  }

  QTemporaryDir folder;
  QPlainTextEdit* memo = FormProbe(form).ContentWindow().findChild<QPlainTextEdit*>("Memo1");
};

// Each long operation, stopped in the middle: a write says what it leaves on the chip, a read
// leaves its target as it was and says nothing.
TEST_F(CancelOperationTest, EachLongOperationStopsAtTheNextFrame) {
  const QString flashImage = WriteFile("image.hex", HexOf(8192, 0x5A));
  const QString eepromImage = WriteFile("image.eep", HexOf(512, 0x3C));
  const QByteArray oldContent = ":00000001FF\n";
  const QString target = WriteFile("target.hex", oldContent);
  const struct {
    const char* name;
    QPushButton* button;
    QLineEdit* file;
    QString fileName;
    Stop stop;
    QStringList messages;
  } cases[] = {
      {"write flash",
       Button("WriteFlash"),
       Edit("FlashFile"),
       flashImage,
       Stop::CancelButton,
       {"Operation cancelled: the flash memory is only partly written"}},
      {"write EEPROM",
       Button("WriteEEP"),
       Edit("EEPFile"),
       eepromImage,
       Stop::Escape,
       {"Operation cancelled: the EEPROM memory is only partly written"}},
      {"verify flash", Button("VerifyFlash"), Edit("FlashFile"), flashImage, Stop::Escape, {}},
      {"read flash to a file",
       Button("ReadFlash"),
       Edit("FlashFile"),
       target,
       Stop::CancelButton,
       {}},
      {"read EEPROM to a file", Button("ReadEEP"), Edit("EEPFile"), target, Stop::Escape, {}},
      {"read flash to the screen",
       Button("ReadFlashScr"),
       Edit("FlashFile"),
       target,
       Stop::Escape,
       {}},
      {"erase",
       Button("Erase"),
       Edit("FlashFile"),
       target,
       Stop::CancelButton,
       {"Operation cancelled: the chip may be only partly erased"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.file->setText(c.fileName);
    dialogs.messages.clear();
    if (c.button == Button("ReadFlash") || c.button == Button("ReadEEP")) {
      dialogs.AnswerQuestions({true});  // a read replaces its target once the user agreed
    }
    memo->setPlainText(QStringLiteral("as before"));
    const int at = c.button == Button("Erase") ? 6 : 40;

    EXPECT_TRUE(PressAndStop(c.button, at, c.stop)) << "the operation runs off the window's thread";

    ExpectStoppedAt(at);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(QFile(target).size(), oldContent.size()) << "a read's target is left as it was";
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("as before"));
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("CancelOperation"))->isVisible());
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3) << "no temporary is left";

  // The next operation runs in full.
  TypeFileName("FlashFile", flashImage);
  dialogs.messages.clear();
  Press("VerifyFlash");
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("Verification failed\n"));
}

// The close box stops the operation and closes the window once it has ended.
TEST_F(CancelOperationTest, CloseBoxStopsTheOperationThenClosesTheWindow) {
  TypeFileName("FlashFile", WriteFile("target.hex", ":00000001FF\n"));
  dialogs.AnswerQuestions({true});
  PressAndStop(Button("ReadFlash"), 40, Stop::CloseBox);
  ExpectStoppedAt(40);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  QTest::qWait(0);
  EXPECT_FALSE(form.isVisible());
}

// While an operation runs, the window takes no other input: a click on another button is lost.
TEST_F(CancelOperationTest, OtherInputIsLostWhileAnOperationRuns) {
  TypeFileName("EEPFile", WriteFile("target.eep", ":00000001FF\n"));
  programmer.Faults().actionAtFrame = programmer.FramesSeen() + 40;
  programmer.Faults().action = [&] { OnWindowThread(&form, [&] { Press("ReadID"); }); };
  programmer.Log().Clear();
  dialogs.messages.clear();
  dialogs.AnswerQuestions({true});
  Press("ReadEEP");
  programmer.Faults().actionAtFrame = 0;
  EXPECT_EQ(dialogs.messages, QStringList{"EEPROM-memory is read successfully"});
  EXPECT_EQ(Edit("ID")->text(), QStringLiteral("No")) << "the click reached no handler";
  const Script script = WireScript(programmer);
  EXPECT_EQ(std::count(script.begin(), script.end(), "open"), 1);
}

}  // namespace
}  // namespace quintarel
