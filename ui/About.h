#pragma once

#include <QDialog>

#include "ui/Edition.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quintarel {

// The About box: product, version and maker over a picture; OK (or Enter) closes it.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(const Edition& edition, QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Label1;
  QLabel* Version;
  QLabel* MakerLine;
  QLabel* WebAddress;
  QLabel* Label2;
  QPushButton* OKButton;
};

}  // namespace quintarel
