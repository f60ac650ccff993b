// SPDX-License-Identifier: MIT
// The window's standard shortcuts; an operation's guard keeps them from firing meanwhile.
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindShortcuts() {
  // Through the buttons, so that a disabled one stays without effect.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated,
          chooseFlashFileButton_, &QPushButton::click);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, aboutButton_,
          &QPushButton::click);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
          &QWidget::close);
}

}  // namespace quintarel
