// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace quintarel {

// Runs then once, queued after the window's first paint and the flush to the screen that
// follows it: for what the first frame does not need. Of several, the one asked for last runs
// first, as Qt hands an event to the filter installed last first.
inline void AfterFirstPaint(QWidget& window, std::function<void()> then) {
  class Watch final : public QObject {
   public:
    Watch(QWidget& watched, std::function<void()> then)
        : QObject(&watched), window_(watched), then_(std::move(then)) {
      watched.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        QTimer::singleShot(0, &window_, std::move(then_));
        deleteLater();
      }
      return false;
    }

   private:
    QWidget& window_;
    std::function<void()> then_;
  };
  new Watch(window, std::move(then));
}

// For start-up measurements (bench/startup): with QUINTAREL_EXIT_AFTER_FIRST_PAINT set, the
// program says "painted" on standard output once its window has been painted, and ends.
inline void ExitAfterFirstPaintWhenAsked(QWidget& window) {
  if (std::getenv("QUINTAREL_EXIT_AFTER_FIRST_PAINT") == nullptr) {
    return;
  }
  AfterFirstPaint(window, [] {
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

}  // namespace quintarel
