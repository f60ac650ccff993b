// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QString>
#include <cstdint>
#include <string_view>

#include "devices/DeviceProfile.h"
#include "operations/MemoryLayout.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"

namespace quintarel {

// What the window tests reach of the main window beyond its controls: the records that no
// control shows, the windows it makes, and a device chosen without the programmer. A friend
// of TForm1.
class FormProbe {
 public:
  explicit FormProbe(TForm1& form) : form_(form) {}

  bool ControllerRecognised() const { return form_.controllerRecognised_; }
  bool ControllerIdentified() const { return form_.controllerIdentified_; }
  // The current device's name, and the sizes and calibration count the operations use of it;
  // empty and 0 while there is none.
  std::string_view DeviceName() const { return Chip() != nullptr ? Chip()->name : ""; }
  std::int32_t FlashSize() const { return LayoutOf(Chip(), Memory::Flash).size; }
  std::int32_t EepromSize() const { return LayoutOf(Chip(), Memory::Eeprom).size; }
  std::uint8_t CalibrationCount() const { return Chip() != nullptr ? Chip()->calCount : 0; }
  const ProgrammerLink& Link() const { return form_.link_; }
  const DeviceEntry* Chip() const { return form_.chip_; }
  const Edition& WindowEdition() const { return form_.edition_; }

  // The content window, made as the main window makes it when it first shows a content.
  TFlashForm& ContentWindow() const { return form_.ContentWindow(); }
  // Whether the main window has made its content window.
  bool HasContentWindow() const { return form_.contentWindow_ != nullptr; }
  // The About box once the "?" button has shown it; null before.
  TAboutBox* AboutBox() const { return form_.aboutBox_.get(); }

  // The progress that the window's transfers report to, as they get it.
  OperationProgress BarProgress() const { return form_.BarProgress(); }

  // The device as the manual choice makes it current and shows it in the editor, the operation
  // buttons enabled, but with no word to the programmer.
  void ChooseWithoutWire(const char* device) const {
    form_.deviceChoice_->setCurrentIndex(
        form_.deviceChoice_->findText(QString::fromLatin1(device)));
    for (const ConfigByte byte : kConfigBytes) {
      for (int bit = 0; bit < 8; ++bit) {
        form_.SetBoxChecked({byte, bit}, false);
      }
    }
    form_.chip_ = FindDeviceByName(device);
    ApplyDeviceProfile(*form_.chip_, form_);
    form_.CommitAllBytes();
    form_.EnableOperationButtons();
  }

 private:
  TForm1& form_;
};

}  // namespace quintarel
