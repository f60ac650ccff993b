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
#include "ui/QtText.h"
#include "ui/TProgressBar.h"

namespace quintarel {

namespace {

QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& place, const QString& text,
                         const QString& hint, bool enabled) {
  auto* button = PlaceControl<QPushButton>(parent, name, place);
  button->setText(text);
  button->setToolTip(hint);
  button->setEnabled(enabled);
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

// The edition's own places; a label keeps the size of its text.
void MoveControls(QWidget& form, std::span<const ControlPlace> places) {
  for (const ControlPlace& place : places) {
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.objectName));
    if (qobject_cast<QLabel*>(control) != nullptr) {
      control->move(place.place.topLeft());
    } else if (control != nullptr) {
      control->setGeometry(place.place);
    }
  }
}

}  // namespace

void TForm1::CreateControls() {
  GroupBox1 = PlaceGroup(this, "GroupBox1", {8, 0, 714, 513}, tr("No controller"));
  ProgressBar1 = PlaceControl<TProgressBar>(this, "ProgressBar1", {128, 515, 577, 17});
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  Button1 = PlaceButton(this, "Button1", {706, 515, 15, 17}, QStringLiteral("?"), {}, true);
  Label6 = PlaceLabel(this, "Label6", {16, 517}, tr("Process of executing"));

  // The file named here may be the target of a Read to file, so it need not exist yet.
  OpenDialog1 = {tr("Firmware files *.hex|*.hex"), QStringLiteral("hex"), true};
  OpenDialog2 = {tr("EEPROM files *.eep|*.eep"), QStringLiteral("eep"), true};

  const QString manualHint =
      tr("Manual select of the connected controller’s type. The values of the fuses and lock bits "
         "are set by default");
  ConnectContr = PlaceButton(GroupBox1, "ConnectContr", {8, 14, 105, 25}, tr("Autodetect"),
                             tr("Autodetect of controller’s type; automatic reading of "
                                "identifier, calibration cells, fuses and lock bits"),
                             true);
  Label12 =
      PlaceLabel(GroupBox1, "Label12", {136, 20}, tr("Manual controller selection"), manualHint);
  QStringList devices;
  for (std::string_view name : edition_.devices) {
    devices.append(FromView(name));
  }
  Manual = PlaceList(GroupBox1, "Manual", {270, 14, 107, 21}, devices, manualHint);
  Label13 =
      PlaceLabel(GroupBox1, "Label13", {536, 20}, tr("SCK frequency"), tr("SCK signal frequency"));
  SCK = PlaceList(GroupBox1, "SCK", {616, 14, 81, 21},
                  {tr("1 MHz"), tr("250 kHz"), tr("50 kHz"), tr("10 kHz"), tr("2 kHz")},
                  tr("SCK signal frequency"));
  Label14 = nullptr;
  Voltage = nullptr;
  if (edition_.hasSupplyVoltage) {
    Label14 =
        PlaceLabel(GroupBox1, "Label14", {536, 44}, tr("Supply voltage"), tr("Supply voltage"));
    Voltage = PlaceList(GroupBox1, "Voltage", {616, 38, 81, 21}, {tr("3.3 V"), tr("5 V")},
                        tr("Supply voltage"));
  }

  const QString idHint = tr("Identifier that is unique for each type of controller");
  Label1 = PlaceLabel(GroupBox1, "Label1", {16, 46}, tr("Identifier"), idHint);
  ID = PlaceEdit(GroupBox1, "ID", {62, 42, 83, 21}, tr("No"), idHint);
  ID->setReadOnly(true);
  ReadID = PlaceButton(GroupBox1, "ReadID", {152, 40, 97, 25}, tr("Read"),
                       tr("Read identifier from the controller"), false);
  const QString calHint =
      tr("Calibration cells for adjusting frequency of the integrated RC-oscillator");
  Label5 = PlaceLabel(GroupBox1, "Label5", {264, 46}, tr("Calibration cells"), calHint);
  CalCell = PlaceEdit(GroupBox1, "CalCell", {344, 42, 79, 21}, tr("No"), calHint);
  CalCell->setReadOnly(true);
  ReadCal = PlaceButton(GroupBox1, "ReadCal", {432, 40, 97, 25}, tr("Read"),
                        tr("Read calibration cells from the controller"), false);

  fuseGroupHint_ = tr("Values of the fuses in form of separate bits and bytes in whole");
  GroupBox2 = PlaceGroup(GroupBox1, "GroupBox2", {8, 64, 697, 161}, tr("Fuses"), fuseGroupHint_);
  GroupBox6 = PlaceGroup(GroupBox1, "GroupBox6", {8, 224, 697, 81}, tr("Lock Byte"),
                         tr("Value of the lock cell in form of separate bits and byte in whole"));
  Panel2 =
      PlaceGroup(GroupBox1, edition_.programmingGroupName, {8, 304, 697, 201}, tr("Programming"));
  CreateFuseGroup();
  CreateLockGroup();
  CreateProgrammingGroup();
  MoveControls(*this, edition_.places);
  SetTabOrder();
}

void TForm1::CreateFuseGroup() {
  Label2 = PlaceLabel(GroupBox2, "Label2", {8, 16}, tr("Fuse High Byte"));
  Label3 = PlaceLabel(GroupBox2, "Label3", {8, 56}, tr("Fuse Low Byte"));
  Label4 = PlaceLabel(GroupBox2, "Label4", {8, 96}, tr("Fuse Extended Byte"));
  for (ConfigByte byte : {ConfigByte::HF, ConfigByte::LF, ConfigByte::EF}) {
    for (int bit = 7; bit >= 0; --bit) {
      boxes_[int(byte)][bit] = PlaceControl<FullAreaCheckBox>(
          GroupBox2, BoxName({byte, bit}).c_str(), FuseBoxPlace(byte, bit));
      SetBoxCaption({byte, bit}, {});
    }
  }
  HF = PlaceEdit(GroupBox2, "HF", {616, 24, 41, 21}, QStringLiteral("FF"),
                 tr("High fuse value as a hexadecimal number"));
  LF = PlaceEdit(GroupBox2, "LF", {616, 64, 41, 21}, QStringLiteral("FF"),
                 tr("Low fuse value as a hexadecimal number"));
  EF = PlaceEdit(GroupBox2, "EF", {616, 104, 41, 21}, QStringLiteral("FF"),
                 tr("Extended fuse value as a hexadecimal number"));
  Label7 = PlaceLabel(GroupBox2, "Label7", {664, 28}, QStringLiteral("HEX"));
  Label8 = PlaceLabel(GroupBox2, "Label8", {664, 68}, QStringLiteral("HEX"));
  Label9 = PlaceLabel(GroupBox2, "Label9", {664, 108}, QStringLiteral("HEX"));
  ReadFuse = PlaceButton(GroupBox2, "ReadFuse", {8, 128, 150, 25}, tr("Read"),
                         tr("Read fuses from the controller"), false);
  WriteFuse = PlaceButton(GroupBox2, "WriteFuse", {184, 128, 150, 25}, tr("Write"),
                          tr("Write fuses to the controller"), false);
  VerifyFuse = PlaceButton(GroupBox2, "VerifyFuse", {360, 128, 150, 25}, tr("Verify"),
                           tr("Verification the fuses"), false);
  DefaultFuse =
      PlaceButton(GroupBox2, "DefaultFuse", {536, 128, 150, 25}, tr("Default"),
                  tr("Setting the default values of fuses for this type of controller"), false);
}

void TForm1::CreateLockGroup() {
  Label10 = PlaceLabel(GroupBox6, "Label10", {8, 16}, tr("Lock bits"));
  for (int bit = 7; bit >= 0; --bit) {
    boxes_[int(ConfigByte::LB)][bit] = PlaceControl<FullAreaCheckBox>(
        GroupBox6, BoxName({ConfigByte::LB, bit}).c_str(), LockBoxPlace(bit));
    SetBoxCaption({ConfigByte::LB, bit}, {});
  }
  LB = PlaceEdit(GroupBox6, "LB", {616, 24, 41, 21}, QStringLiteral("FF"),
                 tr("Lock byte value as a hexadecimal number"));
  Label11 = PlaceLabel(GroupBox6, "Label11", {664, 28}, QStringLiteral("HEX"));
  ReadLock = PlaceButton(GroupBox6, "ReadLock", {8, 48, 150, 25}, tr("Read"),
                         tr("Read lock bits from the controller"), false);
  WriteLock = PlaceButton(GroupBox6, "WriteLock", {184, 48, 150, 25}, tr("Write"),
                          tr("Write lock bits to the controller"), false);
  VerifyLock = PlaceButton(GroupBox6, "VerifyLock", {360, 48, 150, 25}, tr("Verify"),
                           tr("Verification the lock bits"), false);
  DefaultLock = PlaceButton(GroupBox6, "DefaultLock", {536, 48, 150, 25}, tr("Default"),
                            tr("Setting the default values of lock bits (no lock)"), false);
}

void TForm1::CreateProgrammingGroup() {
  Erase = PlaceButton(
      Panel2, "Erase", {8, 15, 150, 25}, tr("Chip Erase"),
      tr("Full erase of the chip including flash-memory, EEPROM-memory and lock bits"), false);
  AutoEraseCheck = nullptr;
  if (edition_.hasAutoEraseCheck) {
    AutoEraseCheck = PlaceControl<FullAreaCheckBox>(Panel2, "AutoEraseCheck", {176, 20, 257, 17});
    AutoEraseCheck->setText(tr("Automatically erase the chip before programming"));
    AutoEraseCheck->setChecked(true);
  }
  GroupBox4 = PlaceGroup(Panel2, "GroupBox4", {8, 40, 681, 73}, tr("FLASH Programming"));
  GroupBox5 = PlaceGroup(Panel2, "GroupBox5", {8, 120, 681, 73}, tr("EEPROM Programming"));

  OpenHEX = PlaceButton(GroupBox4, "OpenHEX", {8, 16, 150, 25}, tr("HEX File"),
                        tr("Selecting a file for programming flash-memory of the controller, or "
                           "to read from flash-memory of the controller"),
                        true);
  FlashFile = PlaceEdit(GroupBox4, "FlashFile", {168, 16, 505, 21}, {},
                        tr("The file name for programming flash-memory of the controller, or to "
                           "read from flash-memory of the controller"));
  ReadFlash = PlaceButton(GroupBox4, "ReadFlash", {8, 42, 150, 25}, tr("Read to file"),
                          tr("Reading flash-memory of the controller to the selected file"), false);
  WriteFlash = PlaceButton(GroupBox4, "WriteFlash", {288, 42, 105, 25}, tr("Write"),
                           tr("Write the selected file to flash-memory of the controller"), false);
  VerifyFlash = PlaceButton(
      GroupBox4, "VerifyFlash", {400, 42, 113, 25}, tr("Verify"),
      tr("Verification of flash-memory of the controller with the selected file"), false);

  OpenEEP = PlaceButton(GroupBox5, "OpenEEP", {8, 16, 150, 25}, tr("EEP File"),
                        tr("Selecting a file for programming EEPROM-memory of the controller, or "
                           "to read from EEPROM-memory of the controller"),
                        true);
  EEPFile = PlaceEdit(GroupBox5, "EEPFile", {168, 16, 505, 21}, {},
                      tr("The file name for programming EEPROM-memory of the controller, or to "
                         "read from EEPROM-memory of the controller"));
  ReadEEP = PlaceButton(GroupBox5, "ReadEEP", {8, 42, 150, 25}, tr("Read to file"),
                        tr("Reading EEPROM-memory controller to the selected file"), false);
  WriteEEP = PlaceButton(GroupBox5, "WriteEEP", {288, 42, 105, 25}, tr("Write"),
                         tr("Write the selected file to EEPROM-memory of the controller"), false);
  VerifyEEP = PlaceButton(
      GroupBox5, "VerifyEEP", {400, 42, 113, 25}, tr("Verify"),
      tr("Verification of EEPROM-memory of the controller with the selected file"), false);

  ReadFlashScr = nullptr;
  ShowFlash = nullptr;
  ReadEEPScr = nullptr;
  ShowEEP = nullptr;
  if (edition_.hasContentWindow) {
    ReadFlashScr = PlaceButton(
        GroupBox4, "ReadFlashScr", {168, 42, 113, 25}, tr("Read to screen"),
        tr("Reading flash-memory of the controller and display its contents on the screen"), false);
    ShowFlash = PlaceButton(GroupBox4, "ShowFlash", {520, 42, 150, 25}, tr("Show content"),
                            tr("Show the contents of the selected HEX file"), true);
    ReadEEPScr = PlaceButton(
        GroupBox5, "ReadEEPScr", {168, 42, 113, 25}, tr("Read to screen"),
        tr("Reading EEPROM-memory of the controller and display its contents on the screen"),
        false);
    ShowEEP = PlaceButton(GroupBox5, "ShowEEP", {520, 42, 150, 25}, tr("Show content"),
                          tr("Show the contents of the selected EEP file"), true);
  }

  // Tab passes over the file names; a click still reaches them.
  FlashFile->setFocusPolicy(Qt::ClickFocus);
  EEPFile->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::SetTabOrder() {
  // One chain through the window, each group's controls at the group's place in its parent.
  std::vector<QWidget*> chain{ConnectContr, Manual, ID, CalCell};
  for (ConfigByte byte : {ConfigByte::HF, ConfigByte::LF, ConfigByte::EF}) {
    for (int bit = 7; bit >= 0; --bit) {
      chain.push_back(Box({byte, bit}));
    }
  }
  chain.insert(chain.end(), {HF, LF, EF, ReadFuse, WriteFuse, VerifyFuse, DefaultFuse});
  chain.insert(chain.end(), {FlashFile, OpenHEX, ReadFlash, WriteFlash, VerifyFlash, ReadFlashScr,
                             ShowFlash, EEPFile, OpenEEP, ReadEEP, WriteEEP, VerifyEEP, ReadEEPScr,
                             ShowEEP, Erase, AutoEraseCheck});
  for (int bit = 7; bit >= 0; --bit) {
    chain.push_back(Box({ConfigByte::LB, bit}));
  }
  chain.insert(chain.end(), {LB, ReadLock, WriteLock, VerifyLock, DefaultLock, ReadID, ReadCal, SCK,
                             Voltage, ProgressBar1, Button1});
  // The controls that the edition lacks.
  std::erase(chain, nullptr);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace quintarel
