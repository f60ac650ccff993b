// SPDX-License-Identifier: MIT
#include "ui/FileDrops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace quintarel {

QString DroppedFilePath(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) {
    return {};
  }
  return urls.front().toLocalFile();
}

FileDropFilter::FileDropFilter(QWidget* window, QLineEdit* flashFile, QLineEdit* eepromFile)
    : QObject(window), window_(window), flashFile_(flashFile), eepromFile_(eepromFile) {
  for (QWidget* target :
       {window_, static_cast<QWidget*>(flashFile_), static_cast<QWidget*>(eepromFile_)}) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
  }
}

QLineEdit* FileDropFilter::EditFor(QObject* target, const QString& path) const {
  if (path.isEmpty()) {
    return nullptr;
  }
  if (target == flashFile_ || target == eepromFile_) {
    return static_cast<QLineEdit*>(target);
  }
  if (path.endsWith(QStringLiteral(".hex"), Qt::CaseInsensitive)) {
    return flashFile_;
  }
  if (path.endsWith(QStringLiteral(".eep"), Qt::CaseInsensitive)) {
    return eepromFile_;
  }
  return nullptr;
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    // Dragged text without addresses is the edit's own business, as it was.
    if (!drag->mimeData()->hasUrls()) {
      return false;
    }
    // A file's address is no text to type into the edit: only the path it names is taken.
    if (EditFor(watched, DroppedFilePath(*drag->mimeData())) == nullptr) {
      drag->ignore();
      return watched != window_;
    }
    drag->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls()) {
      return false;
    }
    const QString path = DroppedFilePath(*drop->mimeData());
    if (QLineEdit* edit = EditFor(watched, path)) {
      edit->setText(path);
      drop->acceptProposedAction();
      return true;
    }
    return watched != window_;
  }
  return false;
}

}  // namespace quintarel
