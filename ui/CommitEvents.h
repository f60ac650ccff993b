// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QEvent;

namespace quintarel {

// Whether an event on a byte edit commits its text: Enter released in it, or the focus moved
// to another control of the window (by Tab, Backtab, the mouse or code). A message box or
// another window taking the focus, or the edit's own context menu, is no commit.
bool IsCommitEvent(const QEvent& event);

// Runs onCommit for every commit event of the objects that it is installed on.
class CommitEventFilter : public QObject {
 public:
  CommitEventFilter(std::function<void(QObject*)> onCommit, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QObject*)> onCommit_;
};

}  // namespace quintarel
