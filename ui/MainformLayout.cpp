// SPDX-License-Identifier: MIT
// The main window's controls: names, places, texts, hints, start states and tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <vector>

#include "ui/Controls.h"
#include "ui/Mainform.h"
#include "ui/PortList.h"
#include "ui/QtText.h"
#include "ui/SearchableChoice.h"
#include "ui/TProgressBar.h"

namespace quintarel {

namespace {

QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& place, const QString& text,
                         const QString& hint, bool enabled) {
  auto* button = PlaceControl<QPushButton>(parent, name, place);
  button->setText(text);
  button->setToolTip(hint);
  button->setEnabled(enabled);
  // Enter presses the focused button, as Space does.
  button->setAutoDefault(true);
  return button;
}

QLineEdit* PlaceEdit(QWidget* parent, const char* name, const QRect& place, const QString& text,
                     const QString& hint) {
  auto* edit = PlaceControl<QLineEdit>(parent, name, place);
  edit->setText(text);
  edit->setToolTip(hint);
  return edit;
}

QComboBox* PlaceList(QWidget* parent, const char* name, const QRect& place,
                     const QStringList& items, const QString& hint) {
  auto* list = PlaceControl<QComboBox>(parent, name, place);
  list->setEditable(false);
  list->addItems(items);
  list->setCurrentIndex(-1);
  list->setToolTip(hint);
  return list;
}

QGroupBox* PlaceGroup(QWidget* parent, const char* name, const QRect& place, const QString& title,
                      const QString& hint = {}) {
  auto* group = PlaceControl<QGroupBox>(parent, name, place);
  group->setTitle(title);
  group->setToolTip(hint);
  return group;
}

// Fuse boxes: four columns, bits 7 to 4 above bits 3 to 0.
QRect FuseBoxPlace(ConfigByte byte, int bit) {
  constexpr int columns[] = {232, 322, 408, 496};
  const int upperTop = byte == ConfigByte::HF ? 16 : byte == ConfigByte::LF ? 56 : 96;
  const int top = bit >= 4 ? upperTop : upperTop + 16;
  int width = 89;
  if (byte == ConfigByte::LF && bit == 2) {
    width = 79;
  } else if (byte == ConfigByte::LF && bit == 1) {
    width = 81;
  }
  return {columns[(7 - bit) % 4], top, width, 17};
}

QRect LockBoxPlace(int bit) {
  constexpr int columns[] = {112, 234, 357, 480};
  return {columns[(7 - bit) % 4], bit >= 4 ? 16 : 32, 105, 17};
}

// The edition's own places, scaled as PlaceControl's; a label keeps the size of its text.
void MoveControls(QWidget& form, std::span<const ControlPlace> places) {
  for (const ControlPlace& place : places) {
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.objectName));
    if (control == nullptr) {
      continue;
    }
    const WindowScale scale = ScaleOf(*control->parentWidget());
    if (qobject_cast<QLabel*>(control) != nullptr) {
      control->move(scale.Of(place.place.topLeft()));
    } else {
      control->setGeometry(scale.Of(place.place));
    }
  }
}

}  // namespace

void TForm1::CreateControls() {
  controllerGroup_ = PlaceGroup(this, "GroupBox1", {8, 0, 714, 513}, tr("No controller"));
  progressBar_ = PlaceControl<TProgressBar>(this, "ProgressBar1", {128, 515, 577, 17});
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  progressBar_->setTextVisible(false);
  aboutButton_ = PlaceButton(this, "Button1", {706, 515, 15, 17}, QStringLiteral("?"), {}, true);
  progressLabel_ = PlaceLabel(this, "Label6", {16, 517}, tr("Process of executing"));

  // The file named here may be the target of a Read to file, so it need not exist yet.
  // Beside the edition's own filter, every format the programs read (the one shown first), and
  // any file.
  const QStringList imageFilters = {
      tr("All image files (Intel HEX, binary, S-record, ELF)|*.hex *.eep *.ihx *.bin *.srec *.s19 "
         "*.s28 *.s37 *.elf"),
      tr("All files|*")};
  flashFileDialog_ = {tr("Firmware files *.hex|*.hex"), QStringLiteral("hex"), true, imageFilters,
                      imageFilters.front()};
  eepromFileDialog_ = {tr("EEPROM files *.eep|*.eep"), QStringLiteral("eep"), true, imageFilters,
                       imageFilters.front()};

  QGroupBox* const group = controllerGroup_;
  const QString manualHint =
      tr("Manual select of the connected controller’s type. The values of the fuses and lock bits "
         "are set by default");
  autodetectButton_ = PlaceButton(group, "ConnectContr", {8, 14, 105, 25}, tr("&Autodetect"),
                                  tr("Autodetect of controller’s type; automatic reading of "
                                     "identifier, calibration cells, fuses and lock bits"),
                                  true);
  PlaceLabel(group, "Label12", {136, 20}, tr("Manual controller selection"), manualHint);
  QStringList devices;
  for (std::string_view name : edition_.devices) {
    devices.append(FromView(name));
  }
  deviceChoice_ = PlaceList(group, "Manual", {270, 14, 107, 21}, devices, manualHint);
  if (edition_.devicesSearchable) {
    MakeSearchable(*deviceChoice_);
  }
  PlaceLabel(group, "Label13", {536, 20}, tr("SCK frequency"), tr("SCK signal frequency"));
  sckChoice_ = PlaceList(group, "SCK", {616, 14, 81, 21},
                         {tr("1 MHz"), tr("250 kHz"), tr("50 kHz"), tr("10 kHz"), tr("2 kHz")},
                         tr("SCK signal frequency"));
  if (edition_.hasSupplyVoltage) {
    PlaceLabel(group, "Label14", {536, 44}, tr("Supply voltage"), tr("Supply voltage"));
    voltageChoice_ = PlaceList(group, "Voltage", {616, 38, 81, 21}, {tr("3.3 V"), tr("5 V")},
                               tr("Supply voltage"));
  }

  const QString idHint = tr("Identifier that is unique for each type of controller");
  PlaceLabel(group, "Label1", {16, 46}, tr("Identifier"), idHint);
  signatureEdit_ = PlaceEdit(group, "ID", {62, 42, 83, 21}, tr("No"), idHint);
  signatureEdit_->setReadOnly(true);
  readSignatureButton_ = PlaceButton(group, "ReadID", {152, 40, 97, 25}, tr("&Read", "identifier"),
                                     tr("Read identifier from the controller"), false);
  const QString calHint =
      tr("Calibration cells for adjusting frequency of the integrated RC-oscillator");
  PlaceLabel(group, "Label5", {264, 46}, tr("Calibration cells"), calHint);
  calibrationEdit_ = PlaceEdit(group, "CalCell", {344, 42, 79, 21}, tr("No"), calHint);
  calibrationEdit_->setReadOnly(true);
  readCalibrationButton_ =
      PlaceButton(group, "ReadCal", {432, 40, 97, 25}, tr("&Read", "calibration cells"),
                  tr("Read calibration cells from the controller"), false);

  fuseGroupHint_ = tr("Values of the fuses in form of separate bits and bytes in whole");
  fuseGroup_ = PlaceGroup(group, "GroupBox2", {8, 64, 697, 161}, tr("&Fuses"), fuseGroupHint_);
  QGroupBox* lockGroup =
      PlaceGroup(group, "GroupBox6", {8, 224, 697, 81}, tr("Loc&k Byte"),
                 tr("Value of the lock cell in form of separate bits and byte in whole"));
  QGroupBox* programmingGroup =
      PlaceGroup(group, edition_.programmingGroupName, {8, 304, 697, 201}, tr("&Programming"));
  CreateFuseGroup();
  CreateLockGroup(lockGroup);
  CreateProgrammingGroup(programmingGroup);

  // In the free room of a row; the list opens as wide as its longest device name.
  const bool besideErase = edition_.portChoiceBesideErase;
  QWidget* portParent = besideErase ? static_cast<QWidget*>(programmingGroup) : group;
  const QString portHint =
      tr("The programmer's port: Automatic takes the first USB CDC ACM "
         "device, or the port the program was started on");
  QLabel* portLabel =
      PlaceLabel(portParent, "Label15", besideErase ? QPoint(176, 21) : QPoint(392, 20),
                 tr("P&ort"), portHint);
  portChoice_ = PlaceControl<PortList>(
      portParent, "Port", besideErase ? QRect(212, 16, 200, 21) : QRect(420, 14, 108, 21));
  portChoice_->setToolTip(portHint);
  portChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  portLabel->setBuddy(portChoice_);
  portLabel->adjustSize();  // the & is a mnemonic now, no longer a character shown
  MoveControls(*this, edition_.places);
  LevelLabelsWithFields(*this);
  SetTabOrder();
}

void TForm1::CreateFuseGroup() {
  QGroupBox* const group = fuseGroup_;
  PlaceLabel(group, "Label2", {8, 16}, tr("Fuse High Byte"));
  PlaceLabel(group, "Label3", {8, 56}, tr("Fuse Low Byte"));
  PlaceLabel(group, "Label4", {8, 96}, tr("Fuse Extended Byte"));
  for (ConfigByte byte : {ConfigByte::HF, ConfigByte::LF, ConfigByte::EF}) {
    for (int bit = 7; bit >= 0; --bit) {
      boxes_[int(byte)][bit] = PlaceControl<FullAreaCheckBox>(group, BoxName({byte, bit}).c_str(),
                                                              FuseBoxPlace(byte, bit));
      SetBoxCaption({byte, bit}, {});
    }
  }
  edits_[int(ConfigByte::HF)] = PlaceEdit(group, "HF", {616, 24, 41, 21}, QStringLiteral("FF"),
                                          tr("High fuse value as a hexadecimal number"));
  edits_[int(ConfigByte::LF)] = PlaceEdit(group, "LF", {616, 64, 41, 21}, QStringLiteral("FF"),
                                          tr("Low fuse value as a hexadecimal number"));
  edits_[int(ConfigByte::EF)] = PlaceEdit(group, "EF", {616, 104, 41, 21}, QStringLiteral("FF"),
                                          tr("Extended fuse value as a hexadecimal number"));
  PlaceLabel(group, "Label7", {664, 28}, QStringLiteral("HEX"));
  PlaceLabel(group, "Label8", {664, 68}, QStringLiteral("HEX"));
  PlaceLabel(group, "Label9", {664, 108}, QStringLiteral("HEX"));
  readFusesButton_ = PlaceButton(group, "ReadFuse", {8, 128, 150, 25}, tr("&Read", "fuses"),
                                 tr("Read fuses from the controller"), false);
  writeFusesButton_ = PlaceButton(group, "WriteFuse", {184, 128, 150, 25}, tr("&Write", "fuses"),
                                  tr("Write fuses to the controller"), false);
  verifyFusesButton_ = PlaceButton(group, "VerifyFuse", {360, 128, 150, 25}, tr("&Verify", "fuses"),
                                   tr("Verification the fuses"), false);
  defaultFusesButton_ =
      PlaceButton(group, "DefaultFuse", {536, 128, 150, 25}, tr("&Default", "fuses"),
                  tr("Setting the default values of fuses for this type of controller"), false);
}

void TForm1::CreateLockGroup(QGroupBox* group) {
  PlaceLabel(group, "Label10", {8, 16}, tr("Lock bits"));
  for (int bit = 7; bit >= 0; --bit) {
    boxes_[int(ConfigByte::LB)][bit] = PlaceControl<FullAreaCheckBox>(
        group, BoxName({ConfigByte::LB, bit}).c_str(), LockBoxPlace(bit));
    SetBoxCaption({ConfigByte::LB, bit}, {});
  }
  edits_[int(ConfigByte::LB)] = PlaceEdit(group, "LB", {616, 24, 41, 21}, QStringLiteral("FF"),
                                          tr("Lock byte value as a hexadecimal number"));
  PlaceLabel(group, "Label11", {664, 28}, QStringLiteral("HEX"));
  readLockButton_ = PlaceButton(group, "ReadLock", {8, 48, 150, 25}, tr("&Read", "lock bits"),
                                tr("Read lock bits from the controller"), false);
  writeLockButton_ = PlaceButton(group, "WriteLock", {184, 48, 150, 25}, tr("Wr&ite", "lock bits"),
                                 tr("Write lock bits to the controller"), false);
  verifyLockButton_ =
      PlaceButton(group, "VerifyLock", {360, 48, 150, 25}, tr("&Verify", "lock bits"),
                  tr("Verification the lock bits"), false);
  defaultLockButton_ =
      PlaceButton(group, "DefaultLock", {536, 48, 150, 25}, tr("Defa&ult", "lock bits"),
                  tr("Setting the default values of lock bits (no lock)"), false);
}

void TForm1::CreateProgrammingGroup(QGroupBox* group) {
  eraseButton_ = PlaceButton(
      group, "Erase", {8, 15, 150, 25}, tr("&Chip Erase"),
      tr("Full erase of the chip including flash-memory, EEPROM-memory and lock bits"), false);
  if (edition_.hasAutoEraseCheck) {
    autoEraseBox_ = PlaceControl<FullAreaCheckBox>(group, "AutoEraseCheck", {176, 20, 257, 17});
    autoEraseBox_->setText(tr("Automatically erase the chip &before programming"));
    autoEraseBox_->setChecked(true);
  }
  if (edition_.hasVerifyAfterWriteCheck) {
    verifyAfterWriteBox_ =
        PlaceControl<FullAreaCheckBox>(group, "VerifyAfterWriteCheck", {448, 20, 233, 17});
    verifyAfterWriteBox_->setText(tr("Verify after progra&mming"));
    verifyAfterWriteBox_->setChecked(true);
  }
  QGroupBox* flash = PlaceGroup(group, "GroupBox4", {8, 40, 681, 73}, tr("FLASH Pro&gramming"));
  QGroupBox* eeprom = PlaceGroup(group, "GroupBox5", {8, 120, 681, 73}, tr("&EEPROM Programming"));

  chooseFlashFileButton_ =
      PlaceButton(flash, "OpenHEX", {8, 16, 150, 25}, tr("&HEX File"),
                  tr("Selecting a file for programming flash-memory of the controller, or "
                     "to read from flash-memory of the controller"),
                  true);
  flashFileEdit_ = PlaceEdit(flash, "FlashFile", {168, 16, 505, 21}, {},
                             tr("The file name for programming flash-memory of the controller, or "
                                "to read from flash-memory of the controller"));
  readFlashButton_ =
      PlaceButton(flash, "ReadFlash", {8, 42, 150, 25}, tr("Read to fi&le"),
                  tr("Reading flash-memory of the controller to the selected file"), false);
  writeFlashButton_ =
      PlaceButton(flash, "WriteFlash", {288, 42, 105, 25}, tr("Wri&te"),
                  tr("Write the selected file to flash-memory of the controller"), false);
  verifyFlashButton_ = PlaceButton(
      flash, "VerifyFlash", {400, 42, 113, 25}, tr("Verif&y"),
      tr("Verification of flash-memory of the controller with the selected file"), false);

  chooseEepromFileButton_ =
      PlaceButton(eeprom, "OpenEEP", {8, 16, 150, 25}, tr("&EEP File"),
                  tr("Selecting a file for programming EEPROM-memory of the controller, or "
                     "to read from EEPROM-memory of the controller"),
                  true);
  eepromFileEdit_ = PlaceEdit(eeprom, "EEPFile", {168, 16, 505, 21}, {},
                              tr("The file name for programming EEPROM-memory of the controller, "
                                 "or to read from EEPROM-memory of the controller"));
  readEepromButton_ =
      PlaceButton(eeprom, "ReadEEP", {8, 42, 150, 25}, tr("Read to fi&le"),
                  tr("Reading EEPROM-memory controller to the selected file"), false);
  writeEepromButton_ =
      PlaceButton(eeprom, "WriteEEP", {288, 42, 105, 25}, tr("Wri&te"),
                  tr("Write the selected file to EEPROM-memory of the controller"), false);
  verifyEepromButton_ = PlaceButton(
      eeprom, "VerifyEEP", {400, 42, 113, 25}, tr("Verif&y"),
      tr("Verification of EEPROM-memory of the controller with the selected file"), false);

  if (edition_.hasContentWindow) {
    readFlashToScreenButton_ = PlaceButton(
        flash, "ReadFlashScr", {168, 42, 113, 25}, tr("Read to scree&n"),
        tr("Reading flash-memory of the controller and display its contents on the screen"), false);
    showFlashFileButton_ = PlaceButton(flash, "ShowFlash", {520, 42, 150, 25}, tr("&Show content"),
                                       tr("Show the contents of the selected HEX file"), true);
    readEepromToScreenButton_ = PlaceButton(
        eeprom, "ReadEEPScr", {168, 42, 113, 25}, tr("Read to scree&n"),
        tr("Reading EEPROM-memory of the controller and display its contents on the screen"),
        false);
    showEepromFileButton_ = PlaceButton(eeprom, "ShowEEP", {520, 42, 150, 25}, tr("&Show content"),
                                        tr("Show the contents of the selected EEP file"), true);
  }

  // Tab passes over the file names; a click still reaches them.
  flashFileEdit_->setFocusPolicy(Qt::ClickFocus);
  eepromFileEdit_->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::SetTabOrder() {
  // One chain through the window, its rows top to bottom, each row left to right; a byte's
  // edit closes the row of its boxes.
  std::vector<QWidget*> chain{autodetectButton_, deviceChoice_};
  const auto append = [&chain](std::initializer_list<QWidget*> controls) {
    chain.insert(chain.end(), controls);
  };
  if (!edition_.portChoiceBesideErase) {
    chain.push_back(portChoice_);
  }
  append(
      {sckChoice_, signatureEdit_, readSignatureButton_, calibrationEdit_, readCalibrationButton_});
  if (edition_.hasSupplyVoltage) {
    chain.push_back(voltageChoice_);
  }
  for (ConfigByte byte : {ConfigByte::HF, ConfigByte::LF, ConfigByte::EF, ConfigByte::LB}) {
    if (byte == ConfigByte::LB) {
      append({readFusesButton_, writeFusesButton_, verifyFusesButton_, defaultFusesButton_});
    }
    for (int bit = 7; bit >= 0; --bit) {
      chain.push_back(Box({byte, bit}));
    }
    chain.push_back(Edit(byte));
  }
  append({readLockButton_, writeLockButton_, verifyLockButton_, defaultLockButton_, eraseButton_});
  if (edition_.portChoiceBesideErase) {
    chain.push_back(portChoice_);
  }
  if (edition_.hasAutoEraseCheck) {
    chain.push_back(autoEraseBox_);
  }
  if (edition_.hasVerifyAfterWriteCheck) {
    chain.push_back(verifyAfterWriteBox_);
  }
  const auto appendMemory = [&](QPushButton* choose, QLineEdit* file, QPushButton* read,
                                QPushButton* readToScreen, QPushButton* write, QPushButton* verify,
                                QPushButton* show) {
    append({choose, file, read});
    if (edition_.hasContentWindow) {
      chain.push_back(readToScreen);
    }
    append({write, verify});
    if (edition_.hasContentWindow) {
      chain.push_back(show);
    }
  };
  appendMemory(chooseFlashFileButton_, flashFileEdit_, readFlashButton_, readFlashToScreenButton_,
               writeFlashButton_, verifyFlashButton_, showFlashFileButton_);
  appendMemory(chooseEepromFileButton_, eepromFileEdit_, readEepromButton_,
               readEepromToScreenButton_, writeEepromButton_, verifyEepromButton_,
               showEepromFileButton_);
  append({progressBar_, aboutButton_});
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace quintarel
