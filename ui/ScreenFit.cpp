// SPDX-License-Identifier: MIT
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/WindowPlace.h"

namespace quintarel {

namespace {

// The window manager's frame before it is known: a title bar and thin borders, in the window's
// own pixels, generous rather than short.
constexpr QMargins kEstimatedFrame{6, 32, 6, 6};

std::vector<QWidget*> DirectChildren(QWidget& window) {
  std::vector<QWidget*> children;
  for (QObject* child : window.children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow()) {
      children.push_back(widget);
    }
  }
  return children;
}

// The widgets Tab visits, in the order it visits them.
std::vector<QWidget*> TabChain(QWidget& window) {
  std::vector<QWidget*> chain;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0) {
      chain.push_back(w);
    }
  }
  return chain;
}

// A child moved to another parent keeps its geometry and its shown or hidden state.
void MoveInto(QWidget* child, QWidget* parent) {
  const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
  child->setParent(parent);
  if (hidden) {
    child->hide();
  } else if (parent->isVisible()) {
    child->show();
  }
}

}  // namespace

ScreenFit::ScreenFit(QWidget& window, QSize designed, int rowTop)
    : window_(window), designed_(designed), rowTop_(rowTop) {}

QMargins ScreenFit::FrameMargins() const {
  const QRect frame = window_.frameGeometry();
  const QRect inner = window_.geometry();
  if (!window_.isVisible() || frame == inner) {
    return kEstimatedFrame;
  }
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

void ScreenFit::FitInto(const QRect& available) {
  SizeFor(available);
  const QMargins frame = FrameMargins();
  const QPoint place = PlaceWithin(QRect(window_.pos(), window_.size().grownBy(frame)), available);
  if (place != window_.pos()) {
    window_.move(place);
  }
}

void ScreenFit::SizeFor(const QRect& available) {
  const QMargins frame = FrameMargins();
  const QSize room = available.size().shrunkBy(frame);
  QSize size = designed_;
  if (!room.isValid() || size.width() > room.width() || size.height() > room.height()) {
    Wrap();
    // The scroll bars take their room beside and below the controls where the window has it.
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool down = designed_.height() > room.height();
    const int width = std::min(designed_.width() + (down && scroll_ != nullptr ? bar : 0),
                               std::max(room.width(), 1));
    const bool across = designed_.width() > width - (down && scroll_ != nullptr ? bar : 0);
    const int height = std::min(designed_.height() + (across && scroll_ != nullptr ? bar : 0),
                                std::max(room.height(), designed_.height() - rowTop_ + 1));
    size = {width, height};
  }
  Arrange(size);
  window_.setFixedSize(size);
}

void ScreenFit::Wrap() {
  if (scroll_ != nullptr || ownView_ != nullptr) {
    return;
  }
  std::vector<QWidget*> above;
  for (QWidget* child : DirectChildren(window_)) {
    if (child->y() < rowTop_) {
      above.push_back(child);
    } else {
      rowRight_ = std::max(rowRight_, child->x() + child->width());
      if (widestInRow_ == nullptr || child->width() > widestInRow_->width()) {
        widestInRow_ = child;
      }
    }
  }
  if (above.size() == 1) {
    if (auto* view = qobject_cast<QAbstractScrollArea*>(above.front()); view != nullptr) {
      ownView_ = view;
      ownViewHeight_ = view->height();
      return;
    }
  }
  const std::vector<QWidget*> chain = TabChain(window_);
  scroll_ = new QScrollArea(&window_);
  scroll_->setObjectName(QStringLiteral("ScrolledControls"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  auto* controls = new QWidget;
  controls->setObjectName(QStringLiteral("Controls"));
  controls->resize(designed_.width(), rowTop_);
  for (QWidget* child : above) {
    MoveInto(child, controls);
  }
  scroll_->setWidget(controls);
  if (window_.isVisible()) {
    scroll_->show();
  }
  // Moved controls join the end of the window's chain; Tab keeps its designed order.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  // A control reached by Tab from the row, or clicked half hidden, is scrolled into view.
  QObject::connect(qApp, &QApplication::focusChanged, scroll_,
                   [scroll = scroll_](QWidget*, QWidget* now) {
                     if (now != nullptr && scroll->widget()->isAncestorOf(now)) {
                       scroll->ensureWidgetVisible(now);
                     }
                   });
}

void ScreenFit::Arrange(QSize size) {
  // The row narrows only as far as it must to end inside, keeping its margin at the right, and
  // its widest child no narrower than it can be drawn.
  int rowShortfall = 0;
  if (widestInRow_ != nullptr) {
    const int margin = std::min(designed_.width() - rowRight_, 8);
    rowShortfall = std::clamp(rowRight_ + margin - size.width(), 0,
                              std::max(0, widestInRow_->width() + shortfall_.width() -
                                              widestInRow_->minimumSizeHint().width()));
  }
  const QSize shortfall(rowShortfall, std::max(0, designed_.height() - size.height()));
  const int up = shortfall.height() - shortfall_.height();
  const int narrower = shortfall.width() - shortfall_.width();
  if (scroll_ != nullptr) {
    scroll_->setGeometry(0, 0, size.width(), rowTop_ - shortfall.height());
  }
  if (ownView_ != nullptr) {
    ownView_->resize(std::min(ownView_->width(), size.width()),
                     ownViewHeight_ - shortfall.height());
  }
  if (up == 0 && narrower == 0) {
    return;
  }
  const int widestRight = widestInRow_ != nullptr ? widestInRow_->geometry().right() : 0;
  for (QWidget* child : DirectChildren(window_)) {
    if (child == scroll_ || child == ownView_) {
      continue;
    }
    const int left = child->x() > widestRight ? child->x() - narrower : child->x();
    child->move(left, child->y() - up);
  }
  if (widestInRow_ != nullptr) {
    widestInRow_->resize(widestInRow_->width() - narrower, widestInRow_->height());
  }
  shortfall_ = shortfall;
}

}  // namespace quintarel
