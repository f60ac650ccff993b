// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Flash.h"
#include "ui/Mainform.h"

namespace quintarel {

// What the window tests reach of the main window beyond its controls. A friend of TForm1.
class FormProbe {
 public:
  explicit FormProbe(TForm1& form) : form_(form) {}

  // The content window, made as the main window makes it when it first shows a content.
  TFlashForm& ContentWindow() const { return form_.ContentWindow(); }
  // Whether the main window has made its content window.
  bool HasContentWindow() const { return form_.contentWindow_ != nullptr; }
  // The About box once the "?" button has shown it; null before.
  TAboutBox* AboutBox() const { return form_.aboutBox_.get(); }

 private:
  TForm1& form_;
};

}  // namespace quintarel
