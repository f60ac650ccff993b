// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "ui/Edition.h"

class QLabel;

namespace quintarel {

class ScreenFit;

// The About box: product, version and maker over a picture; OK (or Enter) closes it. The
// picture is decoded when the box is first shown, so that start-up does not wait for it; its
// place, at the size it is shown, is kept from the start.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(const Edition& edition, QWidget* parent = nullptr);
  ~TAboutBox() override;

  // Sizes and places the window for a screen whose free area is available, as showing it on a
  // screen does: the designed size where it fits, else cut short with its controls scrolling.
  void FitInto(const QRect& available);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* picture_;
  QString picturePath_;  // the resource path of the picture while it is not decoded yet
  std::unique_ptr<ScreenFit> screenFit_;
};

}  // namespace quintarel
