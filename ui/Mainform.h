// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "devices/ByteEditor.h"
#include "devices/DeviceTable.h"
#include "link/FuseOrder.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/ConfigOperations.h"
#include "operations/MemoryOperations.h"
#include "operations/MemoryWriteOperation.h"
#include "operations/WriteGuard.h"
#include "ui/ByteEditorRules.h"
#include "ui/ContentHost.h"
#include "ui/Dialogs.h"
#include "ui/Edition.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quintarel {

class OperationGuard;
class PortList;
class ScreenFit;
class TAboutBox;
class TFlashForm;
class TProgressBar;

// What the main window works with; the program hands in the real ones, tests their doubles.
struct FormServices {
  Dialogs& dialogs;
  LineOpener& lineOpener;
  Clock& clock;
  const Edition& edition;
  std::string portName{kDefaultPortName};  // the programmer's line, as the setting names it
  PortFinder* portFinder = nullptr;        // set when the setting names none
  PortFinder* portList = nullptr;          // the devices the port choice lists
  std::string emulatedPortName{};          // the emulated programmer's, listed there too
};

// The main window. Its controls are reached from outside by their object names ("ReadFlash",
// "GroupBox5"), which the tests and the editions' places know; inside, their members are named
// for what they do. It holds the program-wide records, is the byte editor that a device is
// applied to, and the host of the content window that it makes.
//
// The handlers live in one file per group of controls, and each file's Bind function connects
// its controls to them: those that talk to the programmer run through RunUserOperation.
class TForm1 : public QWidget, private ByteEditor, private ContentHost {
  Q_OBJECT

 public:
  explicit TForm1(const FormServices& services);
  ~TForm1() override;

  // Sizes and places the window for a screen whose free area is available, as showing it on a
  // screen does: the designed size where it fits, else cut short with its controls scrolling.
  void FitInto(const QRect& available);

 protected:
  // Closing the main window ends the program: the content window goes with it.
  void closeEvent(QCloseEvent* event) override;
  // The designed size and place, cut short and moved into the screen's free area where the
  // window would not fit there (ScreenFit).
  void showEvent(QShowEvent* event) override;

 private:
  // What the window tests reach beyond the controls (tests/ui/FormProbe.h).
  friend class FormProbe;

  // The controls: names, places, texts, hints, start states and tab order (MainformLayout.cpp).
  void CreateControls();
  void CreateFuseGroup();
  void CreateLockGroup(QGroupBox* group);
  void CreateProgrammingGroup(QGroupBox* group);
  void SetTabOrder();
  // Ctrl+O chooses the flash file, F1 shows the About box, Ctrl+Q closes the window
  // (ShortcutHandlers.cpp).
  void BindShortcuts();

  // The port choice (PortChoiceHandlers.cpp): "Automatic", the emulated programmer and the
  // devices listed when the list opens; a choice names the port for the rest of the run.
  void BindPortChoice();
  void FillPortList();
  void PortChosen(const std::string& portName);

  // Selects the edition's start speed ("250 kHz", or "1 MHz") and "5 V" where there is a
  // voltage, without running their change handlers, and clears the program-wide state. Runs
  // once, from the constructor.
  void FormCreate();
  // The "?" button: the About box, modally; made when first shown, as it decodes a large
  // picture that start-up need not wait for.
  void AboutClick();
  // The progress of one transfer on the progress bar: its maximum once known, then each step,
  // from whichever thread the transfer runs on.
  OperationProgress BarProgress();
  // After a routine that did not succeed: says so when no programmer is held, the programmer
  // is gone ("The programmer was disconnected") or the chip did not answer ("The controller
  // does not answer"), since the operation's own message would name the wrong cause. A
  // cancelled operation says what it leaves, cancelledText (a source text; none for a read).
  // True when the cause was one of these.
  bool ReportLinkFailure(LinkResult result, const char* cancelledText = nullptr);
  // What the check before a write decided (the operations make it): true to go on, else false
  // with the reason told (failedText where the link gives no better one).
  bool Cleared(const WriteDecision& decision, const char* failedText);
  // Runs a handler as the operation a user started: off the window's thread where it talks to
  // the programmer, with a Cancel button beside the progress bar, Esc and the close box
  // stopping it at the next frame. When it found no programmer, the outermost says so once,
  // with the reason, unless the handler said it already (notConnectedSaid_).
  void RunUserOperation(void (TForm1::*handler)());
  // Connects a button to its handler as an operation the user starts.
  void BindOperation(QPushButton* button, void (TForm1::*handler)());

  // The fuse and lock byte editor (Mainform.cpp).
  void BindEditor();
  // Says that an edit's text is not a byte, naming the edit and the form it takes.
  void ReportBadByteText(ConfigByte byte);
  // The commit rule of one byte (HFExit, and HFKeyUp with Enter; likewise LF, EF and LB):
  // enabled boxes follow the edit's byte, then the edit shows the byte of all eight boxes. A
  // text that is not a byte is reported and left as typed, the boxes as they were.
  void CommitByte(ConfigByte byte);
  void CommitAllBytes();
  // The toggle rule of one box (HF7Click ... LB0Click): its byte's text flips that bit; a text
  // that is not a byte gives way to the byte of the boxes.
  void ToggleBox(BitBox box);
  ByteBoxes BoxStates(ConfigByte byte) const;
  QCheckBox* Box(BitBox box) const;
  QLineEdit* Edit(ConfigByte byte) const;
  // The fuse group's tool tip: its hint, then the clock the low fuse's text selects.
  void ShowClockOfFuses();
  // ByteEditor
  void SetBoxCaption(BitBox box, std::string_view caption) override;
  void SetBoxEnabled(BitBox box, bool enabled) override;
  void SetBoxChecked(BitBox box, bool checked) override;
  void SetEditEnabled(ConfigByte byte, bool enabled) override;
  void SetEditText(ConfigByte byte, std::string_view text) override;

  // Detection and selection (DetectionHandlers.cpp).
  void BindDetection();
  void ConnectContrClick();
  void ManualChange();
  // After a device chosen by hand, with the speed and voltage sent: where the chip in the
  // socket is another, says so once, so that the reads under the choice are not taken for the
  // chosen device's. Silent where no chip answers: the choice needs none.
  void TellOtherAttachedChip();
  // The operation buttons of the edition.
  void EnableOperationButtons();
  const DeviceEntry* CurrentChip() const { return chip_; }

  // Identity, calibration, fuse and lock operations (ChipByteHandlers.cpp).
  void BindChipBytes();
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
  // After a flash write from a file that also holds fuse or lock bytes (an avr-gcc ELF file's
  // .fuse and .lock): asks whether to write them too, and if so shows them in the editor and
  // writes them as the Write buttons do, each an operation of its own.
  void OfferConfigOfFile(const ImageConfigBytes& config);
  // The byte that an edit's text names, or none when the text is not a byte; the user has
  // then been told. A bad text is never written to the chip as 255 or as its first two
  // characters: a low fuse of FF selects an external clock, which can leave the chip
  // unreachable.
  std::optional<std::uint8_t> TypedByte(ConfigByte byte);
  // The three fuse bytes typed, or none when one is not a byte: only the first such is told.
  std::optional<FuseBytes> TypedFuses();
  // What a fuse or lock operation came to, told as the window tells it: a failed link as every
  // operation's (cancelledText what a cancelled write leaves), the rest in the operation's
  // words; nothing after a question answered no. True when it came to Done.
  bool ShowConfigOutcome(const ConfigOutcome& outcome, const char* cancelledText = nullptr);
  // The SCK frequency chosen, which a fuse write's new clock must still allow.
  std::int32_t ChosenSckHz() const;

  // Programming speed and supply voltage (SpeedVoltageHandlers.cpp).
  void BindSpeedVoltage();
  void SCKChange();
  void VoltageChange();
  // The user's own choice of speed or voltage. Under KeepOpen a port not yet held is opened
  // for it, as the manual choice opens it, so that a programmer there takes the value; without
  // one the operation says that none is connected, and why, not that the value failed.
  void SCKChosen();
  void VoltageChosen();
  bool HoldKeptPort();

  // Flash and EEPROM operations (MemoryHandlers.cpp).
  void BindMemory();
  void EraseClick();
  void OpenHEXClick();
  void OpenEEPClick();
  void ReadFlashClick();
  void ReadEEPClick();
  void WriteFlashClick();
  void WriteEEPClick();
  void VerifyFlashClick();
  void VerifyEEPClick();
  void WriteFromFile(const QString& name, Memory memory, bool eraseFirst);
  void VerifyWithFile(const QString& name, Memory memory);
  // Inside an operation: compares the memory with the image; false, with the failure told
  // (the lock bits named only where they may explain it), when the chip holds something else.
  bool VerifyImage(const DeviceEntry& chip, Memory memory, const TransferImage& image);
  // Tells a compare that did not find the image on the chip.
  void TellVerifyFailure(const MemoryVerify& verify);
  void ReadToFile(const QString& name, Memory memory);

  // The content window (ContentHandlers.cpp): made when first shown, so only an edition with
  // the buttons that show it has one.
  void BindContent();
  void ReadFlashScrClick();
  void ReadEEPScrClick();
  void ShowFlashClick();
  void ShowEEPClick();
  TFlashForm& ContentWindow();
  void ReadToScreen(ContentMode mode);
  void ShowFileContent(const QString& name, ContentMode mode);
  // ContentHost
  void SetFileName(ContentMode mode, const QString& name) override;
  void ClearFileName(ContentMode mode) override;
  void StartWrite(ContentMode mode) override;
  void StartReadToScreen(ContentMode mode) override;

  Dialogs& dialogs_;
  const Edition& edition_;

  // Program-wide records.
  ProgrammerLink link_;
  // The port rule the program started with, which "Automatic" stands for.
  std::string startPortName_;
  PortFinder* startFinder_;
  PortFinder* portList_;
  std::string emulatedPortName_;
  // The table entry of the current device; null while none has been chosen.
  const DeviceEntry* chip_ = nullptr;
  // Set by a handler of a user's operation that said it found no programmer, or that needs
  // none to say it (a manual device choice); cleared as the next one starts.
  bool notConnectedSaid_ = false;
  bool controllerRecognised_ = false;
  bool controllerIdentified_ = false;
  // The file dialogs of the flash and EEPROM groups.
  FileDialogOptions flashFileDialog_;
  FileDialogOptions eepromFileDialog_;

  // The controls, by the group they stand in; those of a feature that the edition lacks are
  // never made, and the window asks the edition, not them, whether it has the feature.
  TProgressBar* progressBar_;
  QLabel* progressLabel_;
  QPushButton* aboutButton_;

  QGroupBox* controllerGroup_;  // its title names the controller
  QPushButton* autodetectButton_;
  QComboBox* deviceChoice_;
  QComboBox* sckChoice_;
  QComboBox* voltageChoice_ = nullptr;
  PortList* portChoice_;
  QLineEdit* signatureEdit_;
  QPushButton* readSignatureButton_;
  QLineEdit* calibrationEdit_;
  QPushButton* readCalibrationButton_;

  QGroupBox* fuseGroup_;  // its tool tip names the clock of the fuses
  QString fuseGroupHint_;
  QPushButton* readFusesButton_;
  QPushButton* writeFusesButton_;
  QPushButton* verifyFusesButton_;
  QPushButton* defaultFusesButton_;

  QPushButton* readLockButton_;
  QPushButton* writeLockButton_;
  QPushButton* verifyLockButton_;
  QPushButton* defaultLockButton_;

  QPushButton* eraseButton_;
  QCheckBox* autoEraseBox_ = nullptr;
  QCheckBox* verifyAfterWriteBox_ = nullptr;

  QPushButton* chooseFlashFileButton_;
  QLineEdit* flashFileEdit_;
  QPushButton* readFlashButton_;
  QPushButton* readFlashToScreenButton_ = nullptr;
  QPushButton* writeFlashButton_;
  QPushButton* verifyFlashButton_;
  QPushButton* showFlashFileButton_ = nullptr;

  QPushButton* chooseEepromFileButton_;
  QLineEdit* eepromFileEdit_;
  QPushButton* readEepromButton_;
  QPushButton* readEepromToScreenButton_ = nullptr;
  QPushButton* writeEepromButton_;
  QPushButton* verifyEepromButton_;
  QPushButton* showEepromFileButton_ = nullptr;

  // The byte editor's edits by ConfigByte, and its boxes by ConfigByte, then by bit number.
  std::array<QLineEdit*, 4> edits_{};
  std::array<std::array<QCheckBox*, 8>, 4> boxes_{};

  // Made with the first operation: the window the user starts with has only its designed
  // controls.
  QPushButton* cancelButton_ = nullptr;
  OperationGuard* guard_ = nullptr;

  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TFlashForm> contentWindow_;
  std::unique_ptr<ScreenFit> screenFit_;
};

}  // namespace quintarel
