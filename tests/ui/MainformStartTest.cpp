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
  EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("No controller"));
  EXPECT_EQ(form.ID->text(), QStringLiteral("No"));
  EXPECT_EQ(form.CalCell->text(), QStringLiteral("No"));
  EXPECT_TRUE(form.ID->isReadOnly());
  EXPECT_TRUE(form.CalCell->isReadOnly());
  for (QLineEdit* edit : {form.HF, form.LF, form.EF, form.LB}) {
    EXPECT_EQ(edit->text(), QStringLiteral("FF"));
  }
  EXPECT_EQ(form.Manual->currentIndex(), -1);
  QStringList devices;
  for (std::string_view name : ManualDeviceNames()) {
    devices.append(FromView(name));
  }
  EXPECT_EQ(Items(form.Manual), devices);
  EXPECT_EQ(Items(form.SCK), QStringList({"1 MHz", "250 kHz", "50 kHz", "10 kHz", "2 kHz"}));
  EXPECT_EQ(form.SCK->currentText(), QStringLiteral("250 kHz"));
  EXPECT_EQ(Items(form.Voltage), QStringList({"3.3 V", "5 V"}));
  EXPECT_EQ(form.Voltage->currentText(), QStringLiteral("5 V"));
  for (const QComboBox* list : {form.Manual, form.SCK, form.Voltage}) {
    EXPECT_FALSE(list->isEditable());
  }
  EXPECT_TRUE(form.AutoEraseCheck->isChecked());
  for (const QCheckBox* box : form.GroupBox2->findChildren<QCheckBox*>()) {
    EXPECT_FALSE(box->isChecked());
  }
  EXPECT_EQ(form.ProgressBar1->minimum(), 0);
  EXPECT_EQ(form.ProgressBar1->maximum(), 100);
  EXPECT_EQ(form.ProgressBar1->value(), 0);

  const QPushButton* operations[] = {
      form.ReadID,      form.ReadCal,    form.ReadFuse,     form.WriteFuse,  form.VerifyFuse,
      form.DefaultFuse, form.ReadLock,   form.WriteLock,    form.VerifyLock, form.DefaultLock,
      form.Erase,       form.ReadFlash,  form.ReadFlashScr, form.WriteFlash, form.VerifyFlash,
      form.ReadEEP,     form.ReadEEPScr, form.WriteEEP,     form.VerifyEEP};
  for (const QPushButton* button : operations) {
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  }
  for (const QWidget* usable : std::initializer_list<const QWidget*>{
           form.OpenHEX, form.OpenEEP, form.ShowFlash, form.ShowEEP, form.Manual, form.ConnectContr,
           form.SCK, form.Voltage}) {
    EXPECT_TRUE(usable->isEnabled()) << usable->objectName().toStdString();
  }
}

TEST_F(MainformStartTest, StartingClearsTheRecordsAndLeavesTheProgrammerAlone) {
  form.show();
  EXPECT_FALSE(form.ControllerRecognised);
  EXPECT_FALSE(form.ControllerIdentified);
  EXPECT_EQ(form.Profile.CalCount, 0);
  EXPECT_TRUE(form.Profile.DeviceName.empty());
  EXPECT_EQ(form.Link.port.handle, nullptr);
  EXPECT_FALSE(form.Link.port.openedOnDemand);
  EXPECT_FALSE(programmer.LineOpen());
  EXPECT_TRUE(programmer.Log().Events().empty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainformStartTest, TheFileDialogsOfferTheirFilesAndExtensions) {
  EXPECT_EQ(form.OpenDialog1.filter, QStringLiteral("Firmware files *.hex|*.hex"));
  EXPECT_EQ(form.OpenDialog1.defaultSuffix, QStringLiteral("hex"));
  EXPECT_EQ(form.OpenDialog2.filter, QStringLiteral("EEPROM files *.eep|*.eep"));
  EXPECT_EQ(form.OpenDialog2.defaultSuffix, QStringLiteral("eep"));
  EXPECT_EQ(QtFileFilter(form.OpenDialog1.filter), QStringLiteral("Firmware files *.hex (*.hex)"));
}

TEST_F(MainformStartTest, EachProgressStepAddsOneUpToTheMaximum) {
  form.ProgressBar1->setMaximum(2);
  for (int expected : {1, 2, 2}) {
    form.AdvanceProgress();
    EXPECT_EQ(form.ProgressBar1->value(), expected);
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
