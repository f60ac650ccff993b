// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quintarel {

// The text a control shows the user: a group's title, a label's or edit's text, a button's
// caption, a list's current item.
inline QString ShownText(const QWidget* control) {
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
    return group->title();
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->text();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    return edit->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->text();
  }
  if (const auto* list = qobject_cast<const QComboBox*>(control)) {
    return list->currentText();
  }
  return {};
}

}  // namespace quintarel
