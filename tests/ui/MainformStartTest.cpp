// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "tests/ui/FormFixture.h"
#include "ui/QtDialogs.h"
#include "ui/QtText.h"
#include "ui/TProgressBar.h"

namespace quintarel {
namespace {

class MainformStartTest : public FormFixture {};

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items.append(list->itemText(i));
  }
  return items;
}

TEST_F(MainformStartTest, TheWindowIsAFixedDialogWithItsCaption) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Quintarel for AVR"));
  EXPECT_EQ(form.minimumSize(), QSize(729, 536));
  EXPECT_EQ(form.maximumSize(), QSize(729, 536));
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(MainformStartTest, TheWindowHasTheProgramsIcon) {
  EXPECT_FALSE(form.windowIcon().isNull());
  EXPECT_EQ(form.windowIcon().pixmap(64).size(), QSize(64, 64));
}

TEST_F(MainformStartTest, StartsWithNoDeviceAndTheOperationsDisabled) {
  form.show();
  EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("No controller"));
  EXPECT_EQ(Edit("ID")->text(), QStringLiteral("No"));
  EXPECT_EQ(Edit("CalCell")->text(), QStringLiteral("No"));
  EXPECT_TRUE(Edit("ID")->isReadOnly());
  EXPECT_TRUE(Edit("CalCell")->isReadOnly());
  for (ConfigByte byte : kConfigBytes) {
    EXPECT_EQ(Edit(byte)->text(), QStringLiteral("FF"));
  }
  EXPECT_EQ(List("Manual")->currentIndex(), -1);
  QStringList devices;
  for (std::string_view name : ChoiceListNames()) {
    devices.append(FromView(name));
  }
  EXPECT_EQ(Items(List("Manual")), devices);
  EXPECT_EQ(Items(List("SCK")), QStringList({"1 MHz", "250 kHz", "50 kHz", "10 kHz", "2 kHz"}));
  EXPECT_EQ(List("SCK")->currentText(), QStringLiteral("250 kHz"));
  EXPECT_EQ(Items(List("Voltage")), QStringList({"3.3 V", "5 V"}));
  EXPECT_EQ(List("Voltage")->currentText(), QStringLiteral("5 V"));
  // The device list takes typing to find a name in; the short lists take none.
  EXPECT_TRUE(List("Manual")->isEditable());
  EXPECT_TRUE(List("Manual")->currentText().isEmpty());
  for (const char* list : {"SCK", "Voltage"}) {
    EXPECT_FALSE(List(list)->isEditable());
  }
  EXPECT_TRUE(Find<QCheckBox>("AutoEraseCheck")->isChecked());
  for (const QCheckBox* box : Find<QGroupBox>("GroupBox2")->findChildren<QCheckBox*>()) {
    EXPECT_FALSE(box->isChecked());
  }
  const auto* bar = Find<QProgressBar>("ProgressBar1");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 0);

  const char* const operations[] = {"ReadID",       "ReadCal",     "ReadFuse",    "WriteFuse",
                                    "VerifyFuse",   "DefaultFuse", "ReadLock",    "WriteLock",
                                    "VerifyLock",   "DefaultLock", "Erase",       "ReadFlash",
                                    "ReadFlashScr", "WriteFlash",  "VerifyFlash", "ReadEEP",
                                    "ReadEEPScr",   "WriteEEP",    "VerifyEEP"};
  for (const char* name : operations) {
    const QPushButton* button = Button(name);
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  }
  for (const char* name :
       {"OpenHEX", "OpenEEP", "ShowFlash", "ShowEEP", "Manual", "ConnectContr", "SCK", "Voltage"}) {
    const QWidget* usable = Find<QWidget>(name);
    EXPECT_TRUE(usable->isEnabled()) << usable->objectName().toStdString();
  }
}

TEST_F(MainformStartTest, StartingClearsTheRecordsAndLeavesTheProgrammerAlone) {
  form.show();
  EXPECT_FALSE(Probe().ControllerRecognised());
  EXPECT_FALSE(Probe().ControllerIdentified());
  EXPECT_EQ(Probe().CalibrationCount(), 0);
  EXPECT_TRUE(Probe().DeviceName().empty());
  EXPECT_FALSE(Probe().Link().port.IsOpen());
  EXPECT_FALSE(Probe().Link().port.OpenedOnDemand());
  EXPECT_FALSE(programmer.LineOpen());
  EXPECT_TRUE(programmer.Log().Events().empty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The HEX File and EEP File buttons, each cancelled.
TEST_F(MainformStartTest, TheFileDialogsOfferTheirFilesAndExtensions) {
  Press("OpenHEX");
  Press("OpenEEP");
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  const FileDialogOptions& flashDialog = dialogs.fileRequests[0].options;
  const FileDialogOptions& eepromDialog = dialogs.fileRequests[1].options;
  EXPECT_EQ(flashDialog.filter, QStringLiteral("Firmware files *.hex|*.hex"));
  EXPECT_EQ(flashDialog.defaultSuffix, QStringLiteral("hex"));
  EXPECT_EQ(eepromDialog.filter, QStringLiteral("EEPROM files *.eep|*.eep"));
  EXPECT_EQ(eepromDialog.defaultSuffix, QStringLiteral("eep"));
  EXPECT_EQ(QtFileFilter(flashDialog.filter), QStringLiteral("Firmware files *.hex (*.hex)"));
}

TEST_F(MainformStartTest, EachProgressStepAddsOneUpToTheMaximum) {
  auto* bar = Find<TProgressBar>("ProgressBar1");
  bar->setMaximum(2);
  for (int expected : {1, 2, 2}) {
    bar->Step();
    EXPECT_EQ(bar->value(), expected);
  }
}

TEST(ApplicationTest, AnExceptionFromAnEventHandlerIsShownAndTheLoopGoesOn) {
  QString shown;
  bool later = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("the handler failed"); });
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  QTimer::singleShot(0, [&later] { later = true; });
  EXPECT_TRUE(QTest::qWaitFor([&later] { return later; }));
  EXPECT_EQ(shown, QStringLiteral("the handler failed"));
}

}  // namespace
}  // namespace quintarel
