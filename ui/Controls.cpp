// SPDX-License-Identifier: MIT
#include "ui/Controls.h"

#include <QLabel>

namespace quintarel {

QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint topLeft, const QString& text,
                   const QString& hint) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setToolTip(hint);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

}  // namespace quintarel
