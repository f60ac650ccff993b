// SPDX-License-Identifier: MIT
#include "ui/OffWindowThread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <thread>
#include <utility>

namespace quintarel {

void RunOffWindowThread(const std::function<void()>& work) {
  QEventLoop loop;
  std::thread worker([&] {
    work();
    // Queued, so that a quit sent before the loop runs still ends it.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
}

void OnWindowThread(QObject* object, const std::function<void()>& call) {
  if (QThread::currentThread() == object->thread()) {
    call();
  } else {
    QMetaObject::invokeMethod(object, call, Qt::BlockingQueuedConnection);
  }
}

void PostToWindowThread(QObject* object, std::function<void()> call) {
  QMetaObject::invokeMethod(object, std::move(call), Qt::QueuedConnection);
}

}  // namespace quintarel
