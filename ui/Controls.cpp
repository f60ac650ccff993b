// SPDX-License-Identifier: MIT
#include "ui/Controls.h"

#include <QLabel>
#include <climits>

namespace quintarel {

QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint topLeft, const QString& text,
                   const QString& hint) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(parent->font());
  label->setToolTip(hint);
  label->move(ScaleOf(*parent).Of(topLeft));
  label->adjustSize();
  return label;
}

void LevelLabelsWithFields(QWidget& parent) {
  for (QLabel* label : parent.findChildren<QLabel*>()) {
    const QWidget* container = label->parentWidget();
    if (ScaleOf(*container).IsDesigned()) {
      continue;
    }
    const QRect line = label->geometry();
    const QWidget* field = nullptr;
    int nearest = INT_MAX;
    for (const QObject* sibling : container->children()) {
      const auto* other = qobject_cast<const QWidget*>(sibling);
      if (other == nullptr || other == label || qobject_cast<const QLabel*>(other) != nullptr ||
          other->height() > 2 * line.height() || other->x() < line.right() ||
          other->geometry().bottom() < line.top() || other->y() > line.bottom()) {
        continue;
      }
      if (other->x() - line.right() < nearest) {
        nearest = other->x() - line.right();
        field = other;
      }
    }
    if (field != nullptr) {
      label->move(line.x(), field->geometry().center().y() - line.height() / 2);
    }
  }
}

}  // namespace quintarel
