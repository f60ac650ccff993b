// SPDX-License-Identifier: MIT
#include "ui/CommitEvents.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace quintarel {

bool IsCommitEvent(const QEvent& event) {
  if (event.type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
  }
  if (event.type() == QEvent::FocusOut) {
    switch (static_cast<const QFocusEvent&>(event).reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::MouseFocusReason:
      case Qt::OtherFocusReason:
        return true;
      default:
        return false;
    }
  }
  return false;
}

CommitEventFilter::CommitEventFilter(std::function<void(QObject*)> onCommit, QObject* parent)
    : QObject(parent), onCommit_(std::move(onCommit)) {}

bool CommitEventFilter::eventFilter(QObject* watched, QEvent* event) {
  if (IsCommitEvent(*event)) {
    onCommit_(watched);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quintarel
