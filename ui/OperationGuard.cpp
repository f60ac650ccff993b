// SPDX-License-Identifier: MIT
#include "ui/OperationGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace quintarel {

namespace {

bool IsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

OperationGuard::OperationGuard(QWidget& window, QPushButton& cancelButton, ProgrammerPort& port)
    : QObject(&window), cancelButton_(cancelButton), port_(port) {
  cancelButton_.hide();
  connect(&cancelButton_, &QPushButton::clicked, this, [this] { port_.Cancel(); });
}

void OperationGuard::Begin() {
  if (depth_++ > 0) {
    return;
  }
  port_.ClearCancel();
  closeAfter_ = false;
  cancelButton_.setEnabled(true);
  cancelButton_.show();
  DisableWindows();
  qApp->installEventFilter(this);
}

void OperationGuard::End() {
  if (--depth_ > 0) {
    return;
  }
  qApp->removeEventFilter(this);
  EnableWindows();
  cancelButton_.hide();
}

void OperationGuard::DisableWindows() {
  focus_ = QApplication::focusWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) {
      continue;
    }
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // A child that is disabled itself stays so; one disabled only by its parent is not.
      if (child != &cancelButton_ && qobject_cast<QProgressBar*>(child) == nullptr &&
          !child->testAttribute(Qt::WA_ForceDisabled) && !child->isWindow()) {
        child->setEnabled(false);
        disabled_.emplace_back(child);
      }
    }
  }
}

void OperationGuard::EnableWindows() {
  for (const QPointer<QWidget>& child : disabled_) {
    if (child != nullptr) {
      child->setEnabled(true);
    }
  }
  disabled_.clear();
  if (focus_ != nullptr && focus_->isEnabled() && focus_->isVisible()) {
    focus_->setFocus(Qt::OtherFocusReason);
  }
  focus_ = nullptr;
}

void OperationGuard::CancelAndCloseAfter() {
  port_.Cancel();
  closeAfter_ = true;
}

bool OperationGuard::eventFilter(QObject* watched, QEvent* event) {
  // A message box or a file dialog shown meanwhile is modal: it takes its input as ever, and Qt
  // keeps the rest from the windows behind it.
  if (!IsUserInput(event) || QApplication::activeModalWidget() != nullptr ||
      !watched->isWidgetType()) {
    return false;
  }
  // Taken as a key of the focused control, so that no shortcut fires meanwhile (Esc closing the
  // content window, Ctrl+Q); the key press itself comes next.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
  }
  if (watched == &cancelButton_) {
    return false;
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    port_.Cancel();
  }
  return true;
}

}  // namespace quintarel
