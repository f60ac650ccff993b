// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <functional>

namespace quintarel {

// A list that is filled anew each time it opens, so that it shows the devices plugged in now.
class PortList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  std::function<void()> beforePopup;

  void showPopup() override {
    if (beforePopup) {
      beforePopup();
    }
    QComboBox::showPopup();
  }
};

}  // namespace quintarel
