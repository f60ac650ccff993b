// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QString>

#include "devices/DeviceProfile.h"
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

  // The device as the manual choice makes it current and shows it in the editor, the operation
  // buttons enabled, but with no word to the programmer.
  void ChooseWithoutWire(const char* device) const {
    form_.Manual->setCurrentIndex(form_.Manual->findText(QString::fromLatin1(device)));
    for (const ConfigByte byte : kConfigBytes) {
      for (int bit = 0; bit < 8; ++bit) {
        form_.SetBoxChecked({byte, bit}, false);
      }
    }
    form_.Profile.DeviceName = device;
    ApplyDeviceProfile(form_.Profile, form_);
    for (const ConfigByte byte : kConfigBytes) {
      form_.CommitByte(byte);
    }
    form_.EnableOperationButtons();
  }

 private:
  TForm1& form_;
};

}  // namespace quintarel
