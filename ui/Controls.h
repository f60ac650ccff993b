// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QRect>
#include <QString>

#include "ui/WindowScale.h"

class QLabel;
class QWidget;

namespace quintarel {

// A control with its object name at its designed place inside parent, scaled to parent's font
// (the designed place itself at the design font). The control is given that font: under a
// style sheet a widget would take the application's instead.
template <class Control>
Control* PlaceControl(QWidget* parent, const char* name, const QRect& place) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setFont(parent->font());
  control->setGeometry(ScaleOf(*parent).Of(place));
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

// A label at its designed left and top (scaled as PlaceControl's), sized to its text so that
// nothing is clipped.
QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint topLeft, const QString& text,
                   const QString& hint = {});

// Under a font larger than the design font, each label of parent's tree that names a field
// beside it (the nearest control to its right that its text's line meets) is moved up or down
// to be level with it: the design font's pixel or two between their middles would grow with it.
void LevelLabelsWithFields(QWidget& parent);

}  // namespace quintarel
