// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "devices/ByteEditor.h"
#include "devices/ConfigWriteReview.h"
#include "devices/DeviceProfile.h"
#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/MemoryOperations.h"
#include "ui/ContentHost.h"
#include "ui/Dialogs.h"
#include "ui/Edition.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quintarel {

class TAboutBox;
class TFlashForm;

// What the main window works with; the program hands in the real ones, tests their doubles.
struct FormServices {
  Dialogs& dialogs;
  LineOpener& lineOpener;
  Clock& clock;
  const Edition& edition;
  std::string portName{kDefaultPortName};  // the programmer's line, as the setting names it
  PortFinder* portFinder = nullptr;        // set when the setting names none
};

// The main window. Its controls carry the names the handlers and tests use; it holds the
// program-wide records and implements the byte editor that device profiles are applied to.
class TForm1 : public QWidget, public ByteEditor, private ContentHost {
  Q_OBJECT

 public:
  explicit TForm1(const FormServices& services);
  ~TForm1() override;

  // Selects the edition's start speed ("250 kHz", or "1 MHz") and "5 V" where there is a
  // voltage, without running their change handlers, and clears the program-wide state. Runs
  // once, from the constructor.
  void FormCreate();
  // The "?" button: the About box, modally; made when first shown, as it decodes a large
  // picture that start-up need not wait for.
  void Button1Click();
  // The progress callback of the memory transfers: one step of ProgressBar1, painted at once.
  void AdvanceProgress();
  // The progress of one transfer on ProgressBar1: its maximum once known, then each step,
  // from whichever thread the transfer runs on.
  OperationProgress BarProgress();
  // After a routine that did not succeed: says so when no programmer is held, the programmer
  // is gone ("The programmer was disconnected") or the chip did not answer ("The controller
  // does not answer"), since the operation's own message would name the wrong cause. A
  // cancelled operation says what it leaves, cancelledText (a source text; none for a read).
  // True when the cause was one of these.
  bool ReportLinkFailure(LinkResult result, const char* cancelledText = nullptr);
  // Runs a handler as the operation a user started: off the window's thread where it talks to
  // the programmer, with a Cancel button beside the progress bar, Esc and the close box
  // stopping it at the next frame.
  void RunUserOperation(void (TForm1::*handler)());
  // Inside a fuse or lock write: reads what the chip holds and, when writing next would change
  // its clock or can put it out of reach, asks first. False when the user cancelled or the chip
  // could not be read (said so where the cause is known).
  bool ConfirmConfigWrite(const DeviceEntry& chip, ConfigByte written, const ConfigBytes& next);

  // The byte of a text's first two digits; a bad digit shows "Illegal number format" (once)
  // and reads as 255.
  std::uint8_t ParseHexByte(const QString& text);
  // The commit rule of one byte (HFExit, and HFKeyUp with Enter; likewise LF, EF and LB):
  // enabled boxes follow the edit's byte, then the edit shows the byte of all eight boxes.
  void CommitByte(ConfigByte byte);
  // The toggle rule of one box (HF7Click ... LB0Click): its byte's text flips that bit.
  void ToggleBox(BitBox box);

  // Detection and selection (DetectionHandlers.cpp).
  void ConnectContrClick();
  void ManualChange();
  // The 19 operation buttons of the edition, enabled in their fixed order.
  void EnableOperationButtons();

  // Identity, calibration, fuse and lock operations (ChipByteHandlers.cpp).
  void DefaultFuseClick();
  void DefaultLockClick();
  void ReadIDClick();
  void ReadCalClick();
  void ReadFuseClick();
  void ReadLockClick();
  void VerifyFuseClick();
  void VerifyLockClick();
  void WriteFuseClick();
  void WriteLockClick();

  // Programming speed and supply voltage (SpeedVoltageHandlers.cpp).
  void SCKChange();
  void VoltageChange();

  // Flash and EEPROM operations (MemoryHandlers.cpp).
  void EraseClick();
  void OpenHEXClick();
  void OpenEEPClick();
  void ReadFlashClick();
  void ReadEEPClick();
  void WriteFlashClick();
  void WriteEEPClick();
  void VerifyFlashClick();
  void VerifyEEPClick();
  void ReadFlashScrClick();
  void ReadEEPScrClick();
  void ShowFlashClick();
  void ShowEEPClick();

  QCheckBox* Box(BitBox box) const;
  QLineEdit* Edit(ConfigByte byte) const;

  // ByteEditor
  void SetBoxCaption(BitBox box, std::string_view caption) override;
  void SetBoxEnabled(BitBox box, bool enabled) override;
  void SetBoxChecked(BitBox box, bool checked) override;
  void SetEditEnabled(ConfigByte byte, bool enabled) override;
  void SetEditText(ConfigByte byte, std::string_view text) override;

  // Program-wide records.
  ProgrammerLink Link;
  DeviceProfile Profile;
  // The table entry of the current device; null while none has been chosen.
  const DeviceEntry* CurrentChip() const { return FindDeviceByName(Profile.DeviceName); }
  bool ControllerRecognised = false;
  bool ControllerIdentified = false;

  // The file dialogs of the flash and EEPROM groups.
  FileDialogOptions OpenDialog1;
  FileDialogOptions OpenDialog2;

  // Controls, grouped by parent.
  QGroupBox* GroupBox1;
  QProgressBar* ProgressBar1;
  QPushButton* Button1;
  QLabel* Label6;

  QPushButton* ConnectContr;
  QLabel* Label12;
  QComboBox* Manual;
  QLabel* Label13;
  QComboBox* SCK;
  QLabel* Label14;
  QComboBox* Voltage;
  QLabel* Label1;
  QLineEdit* ID;
  QPushButton* ReadID;
  QLabel* Label5;
  QLineEdit* CalCell;
  QPushButton* ReadCal;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox6;
  QGroupBox* Panel2;

  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* HF;
  QLineEdit* LF;
  QLineEdit* EF;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QPushButton* ReadFuse;
  QPushButton* WriteFuse;
  QPushButton* VerifyFuse;
  QPushButton* DefaultFuse;

  QLabel* Label10;
  QLineEdit* LB;
  QLabel* Label11;
  QPushButton* ReadLock;
  QPushButton* WriteLock;
  QPushButton* VerifyLock;
  QPushButton* DefaultLock;

  QPushButton* Erase;
  QCheckBox* AutoEraseCheck;
  QGroupBox* GroupBox4;
  QGroupBox* GroupBox5;

  QPushButton* OpenHEX;
  QLineEdit* FlashFile;
  QPushButton* ReadFlash;
  QPushButton* ReadFlashScr;
  QPushButton* WriteFlash;
  QPushButton* VerifyFlash;
  QPushButton* ShowFlash;

  QPushButton* OpenEEP;
  QLineEdit* EEPFile;
  QPushButton* ReadEEP;
  QPushButton* ReadEEPScr;
  QPushButton* WriteEEP;
  QPushButton* VerifyEEP;
  QPushButton* ShowEEP;

 protected:
  // Closing the main window ends the program: the content window goes with it.
  void closeEvent(QCloseEvent* event) override;
  // The designed place, moved into the screen where the window would not fit there.
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateFuseGroup();
  void CreateLockGroup();
  void CreateProgrammingGroup();
  void CreateMemoryGroup(QGroupBox* group, bool flash);
  void SetTabOrder();
  void BindEditor();
  // Each connects the controls of its handler file to their handlers.
  void BindDetection();
  void BindChipBytes();
  void BindSpeedVoltage();
  void BindMemory();
  void BindContent();
  // The fuse group's tool tip: its hint, then the clock the low fuse's text selects.
  void ShowClockOfFuses();

  // The content window (ContentHandlers.cpp): made when first shown, so only an edition with
  // the buttons that show it has one.
  TFlashForm& ContentWindow();
  void ReadToScreen(ContentMode mode);
  void ShowFileContent(const QString& name, ContentMode mode);
  // ContentHost
  void SetFileName(ContentMode mode, const QString& name) override;
  void ClearFileName(ContentMode mode) override;
  void StartWrite(ContentMode mode) override;
  void StartReadToScreen(ContentMode mode) override;

  // What the window tests reach beyond the controls (tests/ui/FormProbe.h).
  friend class FormProbe;

  Dialogs& dialogs_;
  const Edition& edition_;
  // Indexed by ConfigByte, then by bit number.
  std::array<std::array<QCheckBox*, 8>, 4> boxes_{};
  bool committing_ = false;
  QString fuseGroupHint_;
  QPushButton* cancelButton_ = nullptr;
  class OperationGuard* guard_ = nullptr;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TFlashForm> contentWindow_;
};

}  // namespace quintarel
