// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;
class QScrollArea;
class QWidget;

namespace quintarel {

// Keeps a window of placed controls inside the screen's free area. The window is designed at
// its (scaled) size: the controls above rowTop, and below it a row of its own children (the
// progress row, the buttons) that must stay in view. Where the designed size fits, the window
// has exactly it and nothing else changes; where it does not, the window is as large as fits,
// the controls above the row scroll (in a QScrollArea, or in their own view where they are one
// view that scrolls itself) and the row stays at the bottom, its widest child narrowed where
// the row would end outside. A window that would stick out with its frame is moved just enough to
// lie inside.
class ScreenFit {
 public:
  ScreenFit(QWidget& window, QSize designed, int rowTop);

  // Sizes and places the window for a screen whose free area is available; again at any time
  // (when shown, once its frame is known).
  void FitInto(const QRect& available);
  // Only the size: for a window not shown yet, whose place is decided once it is.
  void SizeFor(const QRect& available);

  // The scroll area around the controls once they did not fit; null before.
  QScrollArea* ScrolledControls() const { return scroll_; }

 private:
  void Wrap();
  void Arrange(QSize size);
  QMargins FrameMargins() const;

  QWidget& window_;
  const QSize designed_;
  const int rowTop_;
  QScrollArea* scroll_ = nullptr;
  QAbstractScrollArea* ownView_ = nullptr;  // the controls when they are one view that scrolls
  int ownViewHeight_ = 0;
  QWidget* widestInRow_ = nullptr;
  int rowRight_ = 0;       // where the row ends at its designed width
  QSize shortfall_{0, 0};  // how much narrower and lower the row is than designed, as arranged
};

}  // namespace quintarel
