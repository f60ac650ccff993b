// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace quintarel {

// A control with its object name at its designed place inside parent.
template <class Control>
Control* PlaceControl(QWidget* parent, const char* name, const QRect& place) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

// A check box that takes a click anywhere on its place, not only on its mark and caption: a bit
// box has no caption until a device is applied.
class FullAreaCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A label at its designed left and top, sized to its text so that nothing is clipped.
QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint topLeft, const QString& text,
                   const QString& hint = {});

}  // namespace quintarel
