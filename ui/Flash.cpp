#include "ui/Flash.h"

#include "ui/WindowLook.h"

namespace quintarel {

TFlashForm::TFlashForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FlashForm"));
  setWindowTitle(tr("Flash content"));
  setFont(WindowFont());
  setFixedSize(377, 497);
  move(445, 197);
}

}  // namespace quintarel
