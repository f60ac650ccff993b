// SPDX-License-Identifier: MIT
#include "ui/EmulatedCaption.h"

#include "ui/Mainform.h"

namespace quintarel {

void MarkCaptionEmulated(QWidget& window) {
  window.setWindowTitle(window.windowTitle() + TForm1::tr(" — emulated programmer"));
}

}  // namespace quintarel
