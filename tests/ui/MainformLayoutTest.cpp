// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/ui/FormFixture.h"
#include "tests/ui/ShownText.h"

namespace quintarel {
namespace {

// A designed control. A label has only its left and top: it is sized to its text.
struct ControlRow {
  std::string name;
  const char* kind;
  const char* parent;
  QRect place;
  const char* text;
  const char* hint;
  bool enabled;
};

constexpr const char* kManualHint =
    "Manual select of the connected controller’s type. The values of the fuses and lock bits are "
    "set by default";
constexpr const char* kIdHint = "Identifier that is unique for each type of controller";
constexpr const char* kPortHint =
    "The programmer's port: Automatic takes the first USB CDC ACM device, or the port the "
    "program was started on";
constexpr const char* kCalHint =
    "Calibration cells for adjusting frequency of the integrated RC-oscillator";

const std::vector<ControlRow>& DesignedControls() {
  static const std::vector<ControlRow> rows{
      {"GroupBox1", "QGroupBox", "Form1", {8, 0, 714, 513}, "No controller", "", true},
      {"ProgressBar1", "quintarel::TProgressBar", "Form1", {128, 515, 577, 17}, "", "", true},
      {"Button1", "QPushButton", "Form1", {706, 515, 15, 17}, "?", "", true},
      {"Label6", "QLabel", "Form1", {16, 517, 0, 0}, "Process of executing", "", true},

      {"ConnectContr",
       "QPushButton",
       "GroupBox1",
       {8, 14, 105, 25},
       "&Autodetect",
       "Autodetect of controller’s type; automatic reading of identifier, calibration cells, "
       "fuses and lock bits",
       true},
      {"Label12",
       "QLabel",
       "GroupBox1",
       {136, 20, 0, 0},
       "Manual controller selection",
       kManualHint,
       true},
      {"Manual", "QComboBox", "GroupBox1", {270, 14, 107, 21}, "", kManualHint, true},
      {"Label13",
       "QLabel",
       "GroupBox1",
       {536, 20, 0, 0},
       "SCK frequency",
       "SCK signal frequency",
       true},
      {"SCK", "QComboBox", "GroupBox1", {616, 14, 81, 21}, "250 kHz", "SCK signal frequency", true},
      {"Label15", "QLabel", "GroupBox1", {392, 20, 0, 0}, "P&ort", kPortHint, true},
      {"Port", "QComboBox", "GroupBox1", {420, 14, 108, 21}, "Automatic", kPortHint, true},
      {"Label14", "QLabel", "GroupBox1", {536, 44, 0, 0}, "Supply voltage", "Supply voltage", true},
      {"Voltage", "QComboBox", "GroupBox1", {616, 38, 81, 21}, "5 V", "Supply voltage", true},
      {"Label1", "QLabel", "GroupBox1", {16, 46, 0, 0}, "Identifier", kIdHint, true},
      {"ID", "QLineEdit", "GroupBox1", {62, 42, 83, 21}, "No", kIdHint, true},
      {"ReadID",
       "QPushButton",
       "GroupBox1",
       {152, 40, 97, 25},
       "&Read",
       "Read identifier from the controller",
       false},
      {"Label5", "QLabel", "GroupBox1", {264, 46, 0, 0}, "Calibration cells", kCalHint, true},
      {"CalCell", "QLineEdit", "GroupBox1", {344, 42, 79, 21}, "No", kCalHint, true},
      {"ReadCal",
       "QPushButton",
       "GroupBox1",
       {432, 40, 97, 25},
       "&Read",
       "Read calibration cells from the controller",
       false},
      {"GroupBox2",
       "QGroupBox",
       "GroupBox1",
       {8, 64, 697, 161},
       "&Fuses",
       "Values of the fuses in form of separate bits and bytes in whole",
       true},
      {"GroupBox6",
       "QGroupBox",
       "GroupBox1",
       {8, 224, 697, 81},
       "Loc&k Byte",
       "Value of the lock cell in form of separate bits and byte in whole",
       true},
      {"Panel2", "QGroupBox", "GroupBox1", {8, 304, 697, 201}, "&Programming", "", true},

      {"Label2", "QLabel", "GroupBox2", {8, 16, 0, 0}, "Fuse High Byte", "", true},
      {"Label3", "QLabel", "GroupBox2", {8, 56, 0, 0}, "Fuse Low Byte", "", true},
      {"Label4", "QLabel", "GroupBox2", {8, 96, 0, 0}, "Fuse Extended Byte", "", true},
      {"HF",
       "QLineEdit",
       "GroupBox2",
       {616, 24, 41, 21},
       "FF",
       "High fuse value as a hexadecimal number",
       true},
      {"LF",
       "QLineEdit",
       "GroupBox2",
       {616, 64, 41, 21},
       "FF",
       "Low fuse value as a hexadecimal number",
       true},
      {"EF",
       "QLineEdit",
       "GroupBox2",
       {616, 104, 41, 21},
       "FF",
       "Extended fuse value as a hexadecimal number",
       true},
      {"Label7", "QLabel", "GroupBox2", {664, 28, 0, 0}, "HEX", "", true},
      {"Label8", "QLabel", "GroupBox2", {664, 68, 0, 0}, "HEX", "", true},
      {"Label9", "QLabel", "GroupBox2", {664, 108, 0, 0}, "HEX", "", true},
      {"ReadFuse",
       "QPushButton",
       "GroupBox2",
       {8, 128, 150, 25},
       "&Read",
       "Read fuses from the controller",
       false},
      {"WriteFuse",
       "QPushButton",
       "GroupBox2",
       {184, 128, 150, 25},
       "&Write",
       "Write fuses to the controller",
       false},
      {"VerifyFuse",
       "QPushButton",
       "GroupBox2",
       {360, 128, 150, 25},
       "&Verify",
       "Verification the fuses",
       false},
      {"DefaultFuse",
       "QPushButton",
       "GroupBox2",
       {536, 128, 150, 25},
       "&Default",
       "Setting the default values of fuses for this type of controller",
       false},

      {"Label10", "QLabel", "GroupBox6", {8, 16, 0, 0}, "Lock bits", "", true},
      {"LB",
       "QLineEdit",
       "GroupBox6",
       {616, 24, 41, 21},
       "FF",
       "Lock byte value as a hexadecimal number",
       true},
      {"Label11", "QLabel", "GroupBox6", {664, 28, 0, 0}, "HEX", "", true},
      {"ReadLock",
       "QPushButton",
       "GroupBox6",
       {8, 48, 150, 25},
       "&Read",
       "Read lock bits from the controller",
       false},
      {"WriteLock",
       "QPushButton",
       "GroupBox6",
       {184, 48, 150, 25},
       "Wr&ite",
       "Write lock bits to the controller",
       false},
      {"VerifyLock",
       "QPushButton",
       "GroupBox6",
       {360, 48, 150, 25},
       "&Verify",
       "Verification the lock bits",
       false},
      {"DefaultLock",
       "QPushButton",
       "GroupBox6",
       {536, 48, 150, 25},
       "Defa&ult",
       "Setting the default values of lock bits (no lock)",
       false},

      {"Erase",
       "QPushButton",
       "Panel2",
       {8, 15, 150, 25},
       "&Chip Erase",
       "Full erase of the chip including flash-memory, EEPROM-memory and lock bits",
       false},
      {"AutoEraseCheck",
       "QCheckBox",
       "Panel2",
       {176, 20, 257, 17},
       "Automatically erase the chip &before programming",
       "",
       true},
      {"VerifyAfterWriteCheck",
       "QCheckBox",
       "Panel2",
       {448, 20, 233, 17},
       "Verify after progra&mming",
       "",
       true},
      {"GroupBox4", "QGroupBox", "Panel2", {8, 40, 681, 73}, "FLASH Pro&gramming", "", true},
      {"GroupBox5", "QGroupBox", "Panel2", {8, 120, 681, 73}, "&EEPROM Programming", "", true},

      {"OpenHEX",
       "QPushButton",
       "GroupBox4",
       {8, 16, 150, 25},
       "&HEX File",
       "Selecting a file for programming flash-memory of the controller, or to read from "
       "flash-memory of the controller",
       true},
      {"FlashFile",
       "QLineEdit",
       "GroupBox4",
       {168, 16, 505, 21},
       "",
       "The file name for programming flash-memory of the controller, or to read from "
       "flash-memory of the controller",
       true},
      {"ReadFlash",
       "QPushButton",
       "GroupBox4",
       {8, 42, 150, 25},
       "Read to fi&le",
       "Reading flash-memory of the controller to the selected file",
       false},
      {"ReadFlashScr",
       "QPushButton",
       "GroupBox4",
       {168, 42, 113, 25},
       "Read to scree&n",
       "Reading flash-memory of the controller and display its contents on the screen",
       false},
      {"WriteFlash",
       "QPushButton",
       "GroupBox4",
       {288, 42, 105, 25},
       "Wri&te",
       "Write the selected file to flash-memory of the controller",
       false},
      {"VerifyFlash",
       "QPushButton",
       "GroupBox4",
       {400, 42, 113, 25},
       "Verif&y",
       "Verification of flash-memory of the controller with the selected file",
       false},
      {"ShowFlash",
       "QPushButton",
       "GroupBox4",
       {520, 42, 150, 25},
       "&Show content",
       "Show the contents of the selected HEX file",
       true},

      {"OpenEEP",
       "QPushButton",
       "GroupBox5",
       {8, 16, 150, 25},
       "&EEP File",
       "Selecting a file for programming EEPROM-memory of the controller, or to read from "
       "EEPROM-memory of the controller",
       true},
      {"EEPFile",
       "QLineEdit",
       "GroupBox5",
       {168, 16, 505, 21},
       "",
       "The file name for programming EEPROM-memory of the controller, or to read from "
       "EEPROM-memory of the controller",
       true},
      {"ReadEEP",
       "QPushButton",
       "GroupBox5",
       {8, 42, 150, 25},
       "Read to fi&le",
       "Reading EEPROM-memory controller to the selected file",
       false},
      {"ReadEEPScr",
       "QPushButton",
       "GroupBox5",
       {168, 42, 113, 25},
       "Read to scree&n",
       "Reading EEPROM-memory of the controller and display its contents on the screen",
       false},
      {"WriteEEP",
       "QPushButton",
       "GroupBox5",
       {288, 42, 105, 25},
       "Wri&te",
       "Write the selected file to EEPROM-memory of the controller",
       false},
      {"VerifyEEP",
       "QPushButton",
       "GroupBox5",
       {400, 42, 113, 25},
       "Verif&y",
       "Verification of EEPROM-memory of the controller with the selected file",
       false},
      {"ShowEEP",
       "QPushButton",
       "GroupBox5",
       {520, 42, 150, 25},
       "&Show content",
       "Show the contents of the selected EEP file",
       true},
  };
  return rows;
}

// The bit box grids: per byte the tops of its two rows and the four column lefts.
struct BoxGrid {
  ConfigByte byte;
  const char* parent;
  int upperTop;
  int lowerTop;
  int columns[4];
  int width;
};

std::vector<ControlRow> BitBoxes() {
  const BoxGrid grids[] = {
      {ConfigByte::HF, "GroupBox2", 16, 32, {232, 322, 408, 496}, 89},
      {ConfigByte::LF, "GroupBox2", 56, 72, {232, 322, 408, 496}, 89},
      {ConfigByte::EF, "GroupBox2", 96, 112, {232, 322, 408, 496}, 89},
      {ConfigByte::LB, "GroupBox6", 16, 32, {112, 234, 357, 480}, 105},
  };
  const std::map<std::string, int> narrower{{"LF2", 79}, {"LF1", 81}};
  std::vector<ControlRow> rows;
  for (const BoxGrid& grid : grids) {
    for (int bit = 7; bit >= 0; --bit) {
      const std::string name = BoxName({grid.byte, bit});
      const auto found = narrower.find(name);
      const int width = found != narrower.end() ? found->second : grid.width;
      const int top = bit >= 4 ? grid.upperTop : grid.lowerTop;
      rows.push_back({name, "QCheckBox", grid.parent,
                      QRect(grid.columns[(7 - bit) % 4], top, width, 17), "", "", true});
    }
  }
  return rows;
}

class MainformLayoutTest : public FormFixture {
 protected:
  QWidget* Find(const std::string& name) {
    return form.findChild<QWidget*>(QString::fromStdString(name));
  }
};

TEST_F(MainformLayoutTest, EveryControlHasItsNameKindPlaceTextHintAndStartState) {
  std::vector<ControlRow> rows = DesignedControls();
  const std::vector<ControlRow> boxes = BitBoxes();
  rows.insert(rows.end(), boxes.begin(), boxes.end());
  std::set<QString> designed;
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    designed.insert(QString::fromStdString(row.name));
    QWidget* control = Find(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), row.kind);
    ASSERT_NE(control->parentWidget(), nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(row.parent));
    if (row.place.isEmpty()) {
      EXPECT_EQ(control->pos(), row.place.topLeft());
      EXPECT_EQ(control->size(), control->sizeHint()) << "a label is sized to its text";
    } else {
      EXPECT_EQ(control->geometry(), row.place);
    }
    EXPECT_EQ(ShownText(control), QString::fromUtf8(row.text));
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(control->isEnabled(), row.enabled);
  }
  // Nothing beyond the designed controls.
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (control->parentWidget() == &form || qobject_cast<QGroupBox*>(control->parentWidget())) {
      EXPECT_TRUE(designed.contains(control->objectName())) << control->objectName().toStdString();
    }
  }
}

// Per parent, its controls in tab order, rows top to bottom and each left to right; a group's
// controls take its place in the chain.
const std::map<std::string, std::vector<std::string>>& TabOrders() {
  static const std::map<std::string, std::vector<std::string>> orders{
      {"Form1", {"GroupBox1", "ProgressBar1", "Button1"}},
      {"GroupBox1",
       {"ConnectContr", "Manual", "Port", "SCK", "ID", "ReadID", "CalCell", "ReadCal", "Voltage",
        "GroupBox2", "GroupBox6", "Panel2"}},
      {"GroupBox2",
       {"HF7", "HF6", "HF5", "HF4",      "HF3",       "HF2",        "HF1",        "HF0",
        "HF",  "LF7", "LF6", "LF5",      "LF4",       "LF3",        "LF2",        "LF1",
        "LF0", "LF",  "EF7", "EF6",      "EF5",       "EF4",        "EF3",        "EF2",
        "EF1", "EF0", "EF",  "ReadFuse", "WriteFuse", "VerifyFuse", "DefaultFuse"}},
      {"GroupBox6",
       {"LB7", "LB6", "LB5", "LB4", "LB3", "LB2", "LB1", "LB0", "LB", "ReadLock", "WriteLock",
        "VerifyLock", "DefaultLock"}},
      {"Panel2", {"Erase", "AutoEraseCheck", "VerifyAfterWriteCheck", "GroupBox4", "GroupBox5"}},
      {"GroupBox4",
       {"OpenHEX", "FlashFile", "ReadFlash", "ReadFlashScr", "WriteFlash", "VerifyFlash",
        "ShowFlash"}},
      {"GroupBox5",
       {"OpenEEP", "EEPFile", "ReadEEP", "ReadEEPScr", "WriteEEP", "VerifyEEP", "ShowEEP"}},
  };
  return orders;
}

void Flatten(const std::string& parent, std::vector<std::string>& chain) {
  for (const std::string& name : TabOrders().at(parent)) {
    if (TabOrders().contains(name)) {
      Flatten(name, chain);
    } else {
      chain.push_back(name);
    }
  }
}

TEST_F(MainformLayoutTest, TabVisitsTheControlsInTheirOrderAndPassesOverTheFileNames) {
  std::vector<std::string> expected;
  Flatten("Form1", expected);
  std::erase_if(expected, [](const std::string& name) {
    return name == "FlashFile" || name == "EEPFile" || name == "ProgressBar1";
  });
  for (QWidget* control : form.findChildren<QWidget*>()) {
    control->setEnabled(true);
  }
  ShowActive();
  Button("ConnectContr")->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  do {
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (QApplication::focusWidget() != Button("ConnectContr") &&
           visited.size() <= expected.size());
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(Edit("FlashFile")->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(Edit("EEPFile")->focusPolicy(), Qt::ClickFocus);
}

// With the window font, no text runs into a neighbour or past its control's edge.
TEST_F(MainformLayoutTest, LabelsClearTheirNeighboursAndEveryDevicesBitNamesFit) {
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    for (const QObject* sibling : label->parentWidget()->children()) {
      const auto* other = qobject_cast<const QWidget*>(sibling);
      if (other != nullptr && other != label) {
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << label->objectName().toStdString() << " meets " << other->objectName().toStdString();
      }
    }
  }
  const auto* autoErase = EmulatedForm::Find<QCheckBox>("AutoEraseCheck");
  EXPECT_LE(autoErase->sizeHint().width(), autoErase->width());
  // Every entry the manual list offers, which is every entry of the table.
  const QComboBox* manual = List("Manual");
  ASSERT_EQ(manual->count(), int(DeviceTable().size()));
  for (int i = 0; i < manual->count(); ++i) {
    const std::string device = manual->itemText(i).toStdString();
    ChooseWithoutWire(device.c_str());
    for (const QCheckBox* box : form.findChildren<QCheckBox*>()) {
      EXPECT_LE(box->sizeHint().width(), box->width())
          << device << " " << box->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace quintarel
