// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QMimeData;

namespace quintarel {

// The local file a drag carries, as a path; empty unless it carries exactly one local file.
QString DroppedFilePath(const QMimeData& data);

// Lets files be dropped: on one of the two file edits, the file's path becomes its text; on the
// window itself, a .hex file names the flash file and a .eep file the EEPROM file.
class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget* window, QLineEdit* flashFile, QLineEdit* eepromFile);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The edit a file dropped on target names; null when it names none.
  QLineEdit* EditFor(QObject* target, const QString& path) const;

  QWidget* window_;
  QLineEdit* flashFile_;
  QLineEdit* eepromFile_;
};

}  // namespace quintarel
