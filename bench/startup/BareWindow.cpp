// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window of the programmer's size: the start-up
// that startup-bench holds the programmer's against.
#include <QApplication>
#include <QWidget>

#include "app/AfterFirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(729, 536);
  quintarel::ExitAfterFirstPaintWhenAsked(window);
  window.show();
  return application.exec();
}
