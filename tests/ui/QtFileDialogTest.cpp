// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "tests/ui/FormFixture.h"
#include "ui/QtDialogs.h"

namespace quintarel {
namespace {

// Answers the real file dialogs as they come up: types the next name into each and presses its
// accept button. A dialog that refuses the name says so in a box of its own; that box and then
// the dialog are closed, and so is any dialog still up after a few seconds, so that the test
// ends either way.
class FileDialogAnswerer {
 public:
  explicit FileDialogAnswerer(QStringList names) : names_(std::move(names)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(10);
    deadline_.start();
  }

 public:
  QStringList selectedFilters;  // the filter each dialog opened with

 private:
  void Poll() {
    // The box of a refusal belongs to its dialog: the modal widget, not a top-level one.
    if (auto* refusal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      refusal->accept();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) {
        continue;
      }
      if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
        const bool answered =
            std::find(answered_.begin(), answered_.end(), dialog) != answered_.end();
        if (answered || deadline_.hasExpired(5000)) {
          dialog->reject();
        } else if (!names_.isEmpty()) {
          answered_.emplace_back(dialog);
          selectedFilters.append(dialog->selectedNameFilter());
          dialog->selectFile(names_.takeFirst());
          // As its Open button does, once this poll is over: a refusal runs a box of its own,
          // which this timer must be free to close.
          QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
      }
    }
  }

  QStringList names_;
  std::vector<QPointer<QFileDialog>> answered_;  // null again once a dialog is gone
  QTimer poll_;
  QElapsedTimer deadline_;
};

class QtFileDialogTest : public FormFixture {};

// The file named by the HEX File and EEP File buttons may be the target of a Read to file; the
// dialogs open on every image format the programs read.
TEST_F(QtFileDialogTest, TheMainWindowsFileDialogsTakeANameThatDoesNotExistYet) {
  // The options of the two buttons' dialogs, as the window asks for them.
  Press("OpenHEX");
  Press("OpenEEP");
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  const FileDialogOptions flashDialog = dialogs.fileRequests[0].options;
  const FileDialogOptions eepromDialog = dialogs.fileRequests[1].options;
  QTemporaryDir folder;
  QtDialogs dialogs(EnglishEdition());
  const QString hex = folder.filePath(QStringLiteral("new.hex"));
  const QString eep = folder.filePath(QStringLiteral("new.eep"));
  const FileDialogAnswerer answerer({hex, eep});
  EXPECT_EQ(dialogs.ChooseFileToOpen(flashDialog), hex);
  EXPECT_EQ(dialogs.ChooseFileToOpen(eepromDialog), eep);
  ASSERT_EQ(answerer.selectedFilters.size(), 2);
  for (const QString& filter : answerer.selectedFilters) {
    EXPECT_TRUE(filter.startsWith(QStringLiteral("All image files (Intel HEX, binary,")))
        << filter.toStdString();
  }
}

}  // namespace
}  // namespace quintarel
