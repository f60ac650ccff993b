// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <map>
#include <sstream>
#include <vector>

#include "hexfile/HexWriter.h"
#include "tests/ui/FormFixture.h"
#include "ui/OffWindowThread.h"

namespace quintarel {
namespace {

// Whether each control that a user works is enabled, by object name.
std::map<QString, bool> EnabledStates(const QWidget& form) {
  std::map<QString, bool> states;
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if ((qobject_cast<const QAbstractButton*>(control) != nullptr ||
         qobject_cast<const QLineEdit*>(control) != nullptr ||
         qobject_cast<const QComboBox*>(control) != nullptr) &&
        !control->objectName().isEmpty() && control->objectName() != "CancelOperation") {
      states[control->objectName()] = control->isEnabled();
    }
  }
  return states;
}

class OperationLookTest : public FormFixture {
 protected:
  // An ATMega8: it has no extended fuse, so the device choice leaves that edit disabled.
  OperationLookTest() : FormFixture("ATMega8") {
    ChooseWithoutWire("ATMega8");
    form.show();
  }

  QString HexFile(const char* name, std::size_t size) {
    std::vector<std::uint8_t> image(size, 0x5A);
    std::ostringstream text;
    EXPECT_TRUE(WriteHexImage(text, image.data(), std::int64_t(image.size())));
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text.str()));
    return file.fileName();
  }

  // Runs look on the window's thread while frame `at` of the operation the button starts is
  // on the wire.
  void PressAndLookAt(const char* button, int at, const std::function<void()>& look) {
    programmer.Faults().actionAtFrame = programmer.FramesSeen() + at;
    programmer.Faults().action = [&] { OnWindowThread(&form, look); };
    Press(button);
    programmer.Faults().actionAtFrame = 0;
  }

  // Every text the bar showed as its value moved up, in order, without repeats.
  QStringList BarTexts(const char* button) {
    QStringList texts;
    auto* bar = Find<QProgressBar>("ProgressBar1");
    const auto record = [&] {
      if (bar->isTextVisible() && bar->value() > 0 &&
          (texts.isEmpty() || texts.back() != bar->text())) {
        texts.append(bar->text());
      }
    };
    const QMetaObject::Connection connection =
        QObject::connect(bar, &QProgressBar::valueChanged, record);
    Press(button);
    QObject::disconnect(connection);
    return texts;
  }

  QTemporaryDir folder;
};

// While a write runs, every control but Cancel is drawn disabled, though the handlers' own
// enables go on; afterwards each is as it was, the extended fuse the device disabled too.
TEST_F(OperationLookTest, ControlsAreDrawnDisabledWhileAnOperationRunsAndComeBackAsTheyWere) {
  TypeFileName("FlashFile", HexFile("image.hex", 2048));
  const std::map<QString, bool> before = EnabledStates(form);
  ASSERT_FALSE(before.at("EF"));
  ASSERT_TRUE(before.at("WriteFlash"));
  ASSERT_TRUE(before.at("FlashFile"));

  std::map<QString, bool> during;
  bool cancelEnabled = false;
  PressAndLookAt("WriteFlash", 30, [&] {
    during = EnabledStates(form);
    cancelEnabled = form.findChild<QPushButton*>(QStringLiteral("CancelOperation"))->isEnabled();
  });

  ASSERT_EQ(during.size(), before.size());
  for (const auto& [name, enabled] : during) {
    EXPECT_FALSE(enabled) << name.toStdString() << " looks as if it took a click";
  }
  EXPECT_TRUE(cancelEnabled);
  EXPECT_EQ(EnabledStates(form), before);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("Flash-memory is written successfully"));
}

// The bar names each phase with its share in the memory's unit, and is still again once the
// operation ended: 0, no text.
TEST_F(OperationLookTest, TheBarNamesThePhaseAndTheShareDone) {
  TypeFileName("FlashFile", HexFile("image.hex", 2048));
  TypeFileName("EEPFile", HexFile("image.eep", 256));
  const struct {
    const char* button;
    QStringList phases;  // the texts with the share done as "n"
    const char* last;
  } cases[] = {
      {"WriteFlash",
       {"Writing flash: n of 2 KB", "Verifying flash: n of 2 KB"},
       "Verifying flash: 2 of 2 KB"},
      {"VerifyEEP", {"Verifying EEPROM: n of 256 bytes"}, "Verifying EEPROM: 256 of 256 bytes"},
      {"ReadFlashScr", {"Reading flash: n of 8 KB"}, "Reading flash: 8 of 8 KB"},
  };
  const QRegularExpression done(QStringLiteral(": [0-9]+ of "));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const QStringList texts = BarTexts(c.button);
    ASSERT_FALSE(texts.isEmpty());
    QStringList phases;
    for (QString text : texts) {
      text.replace(done, QStringLiteral(": n of "));
      if (phases.isEmpty() || phases.back() != text) {
        phases.append(text);
      }
    }
    EXPECT_EQ(phases, c.phases);
    EXPECT_EQ(texts.back(), QString::fromLatin1(c.last));
    auto* bar = Find<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_TRUE(bar->text().isEmpty());
  }
}

// The erase before a write, which has no steps, is named alone, after the chip was checked and
// before the write.
TEST_F(OperationLookTest, TheEraseBeforeAWriteIsNamed) {
  TypeFileName("FlashFile", HexFile("image.hex", 256));
  Find<QCheckBox>("AutoEraseCheck")->setChecked(true);
  QStringList seen;  // the bar's text at each frame, each change once
  for (int at = 1; at <= 16; ++at) {
    QString text;
    PressAndLookAt("WriteFlash", at, [&] { text = Find<QProgressBar>("ProgressBar1")->text(); });
    if (seen.isEmpty() || seen.back() != text) {
      seen.append(text);
    }
  }
  ASSERT_GE(seen.size(), 3);
  EXPECT_EQ(seen[0], QString());
  EXPECT_EQ(seen[1], QStringLiteral("Erasing"));
  EXPECT_TRUE(seen[2].startsWith("Writing flash: ")) << seen[2].toStdString();
}

// A transfer's progress is posted to the window: the transfer goes on while the window's thread
// is busy, and the window shows the steps once it gets to them.
TEST_F(OperationLookTest, ProgressDoesNotWaitForTheWindow) {
  const OperationProgress progress = FormProbe(form).BarProgress();
  std::future<void> transfer = std::async(std::launch::async, [&] {
    progress.phase({TransferPhase::ReadEeprom, 64});
    progress.begin(8);
    progress.step();
    progress.step();
  });
  // This thread, the window's, handles no events meanwhile; afterwards it lets a transfer that
  // waits for it end, so that the test ends either way.
  const std::future_status status = transfer.wait_for(std::chrono::seconds(2));
  while (transfer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(status, std::future_status::ready) << "the transfer waited for the window";
  QCoreApplication::processEvents();
  EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->text(),
            QStringLiteral("Reading EEPROM: 128 of 512 bytes"));
}

}  // namespace
}  // namespace quintarel
