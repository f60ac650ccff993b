// SPDX-License-Identifier: MIT
#include "ui/Mainform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "link/ResultCodes.h"
#include "operations/LinkFailureText.h"
#include "operations/OperationTexts.h"
#include "ui/About.h"
#include "ui/BitMeaning.h"
#include "ui/ByteEditorRules.h"
#include "ui/ByteTextRefusal.h"
#include "ui/CommitEvents.h"
#include "ui/ConfigWriteQuestion.h"
#include "ui/FileDrops.h"
#include "ui/Flash.h"
#include "ui/OffWindowThread.h"
#include "ui/OperationGuard.h"
#include "ui/PortChoiceText.h"
#include "ui/QtText.h"
#include "ui/ScreenFit.h"
#include "ui/TProgressBar.h"
#include "ui/WindowLook.h"
#include "ui/WindowScale.h"

namespace quintarel {

TForm1::TForm1(const FormServices& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(services.dialogs),
      edition_(services.edition),
      link_(services.lineOpener, services.clock),
      startPortName_(services.portName),
      startFinder_(services.portFinder),
      portList_(services.portList),
      emulatedPortName_(services.emulatedPortName) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr(edition_.windowCaption));
  setFont(WindowFont());
  const WindowScale scale = ScaleOf(*this);
  setStyleSheet(GroupBoxStyleSheet(scale));
  move(edition_.windowPlace);
  link_.policy = edition_.portPolicy;
  link_.portName = services.portName;
  link_.portFinder = services.portFinder;
  link_.reportOpenFailure = ReportOpenFailure;
  CreateControls();
  // The progress row, below the controls' group, stays in view where the window is cut short.
  screenFit_ = std::make_unique<ScreenFit>(*this, scale.Of(QSize(729, 536)), scale.Y(513));
  if (const QScreen* shown = QGuiApplication::screenAt(pos()); shown != nullptr) {
    screenFit_->SizeFor(shown->availableGeometry());
  } else if (const QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
    screenFit_->SizeFor(primary->availableGeometry());
  }
  BindEditor();
  new FileDropFilter(this, flashFileEdit_, eepromFileEdit_);
  BindDetection();
  BindChipBytes();
  BindSpeedVoltage();
  BindMemory();
  BindContent();
  connect(aboutButton_, &QPushButton::clicked, this, &TForm1::AboutClick);
  BindShortcuts();
  BindPortChoice();
  FormCreate();
  // Last: its file is read once the image readers are listed, which start-up does meanwhile.
  if (edition_.windowIcon != nullptr) {
    setWindowIcon(QIcon(QString::fromLatin1(edition_.windowIcon)));
  }
}

TForm1::~TForm1() = default;

void TForm1::FitInto(const QRect& available) {
  screenFit_->FitInto(available);
}

void TForm1::FormCreate() {
  sckChoice_->setCurrentIndex(edition_.startSpeedIndex);
  if (edition_.hasSupplyVoltage) {
    voltageChoice_->setCurrentIndex(1);
  }
  link_.port.Close();
  controllerRecognised_ = false;
  controllerIdentified_ = false;
  chip_ = nullptr;
}

void TForm1::AboutClick() {
  if (aboutBox_ == nullptr) {
    aboutBox_ = std::make_unique<TAboutBox>(edition_);
  }
  aboutBox_->exec();
}

void TForm1::BindEditor() {
  for (ConfigByte byte : kConfigBytes) {
    for (int bit = 0; bit < 8; ++bit) {
      connect(Box({byte, bit}), &QCheckBox::toggled, this, [this, byte, bit] {
        ToggleBox({byte, bit});
      });
    }
  }
  auto* filter = new CommitEventFilter(
      [this](QObject* edit) {
        for (ConfigByte byte : kConfigBytes) {
          if (edit == Edit(byte)) {
            CommitByte(byte);
          }
        }
      },
      this);
  for (const ConfigByte byte : {ConfigByte::LF, ConfigByte::HF}) {
    connect(Edit(byte), &QLineEdit::textChanged, this, &TForm1::ShowClockOfFuses);
  }
  for (ConfigByte byte : kConfigBytes) {
    Edit(byte)->installEventFilter(filter);
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The close box stops an operation; the window closes once it has ended.
  if (guard_ != nullptr && guard_->Running()) {
    guard_->CancelAndCloseAfter();
    event->ignore();
    return;
  }
  if (contentWindow_ != nullptr) {
    contentWindow_->close();
  }
  QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* shown = screen()) {
    screenFit_->FitInto(shown->availableGeometry());
  }
}

void TForm1::ShowClockOfFuses() {
  const DeviceEntry* chip = CurrentChip();
  const std::optional<std::uint8_t> low = TypedByteOf(Edit(ConfigByte::LF)->text());
  const std::optional<std::uint8_t> high = TypedByteOf(Edit(ConfigByte::HF)->text());
  if (chip == nullptr || !low || !high) {
    fuseGroup_->setToolTip(fuseGroupHint_);
    return;
  }
  fuseGroup_->setToolTip(fuseGroupHint_ + u'\n' + WindowClockText(ClockOf(*chip, *low, *high)));
}

OperationProgress TForm1::BarProgress() {
  // Posted: the transfer does not wait for the bar to be painted.
  return {[this](std::int32_t steps) {
            PostToWindowThread(this, [this, steps] { progressBar_->setMaximum(steps); });
          },
          [this] { PostToWindowThread(this, [this] { progressBar_->Step(); }); },
          [this](const ProgressPhase& phase) {
            PostToWindowThread(this, [this, phase] { progressBar_->StartPhase(phase); });
          }};
}

void TForm1::BindOperation(QPushButton* button, void (TForm1::*handler)()) {
  connect(button, &QPushButton::clicked, this, [this, handler] { RunUserOperation(handler); });
}

void TForm1::RunUserOperation(void (TForm1::*handler)()) {
  if (guard_ == nullptr) {
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelOperation"));
    cancelButton_->setFont(font());  // under the window's style sheet, not the application's
    guard_ = new OperationGuard(*this, *cancelButton_, link_.port);
  }
  const bool outermost = !guard_->Running();
  if (outermost) {
    // In the place of the bar's label, which it hides meanwhile.
    cancelButton_->setGeometry(progressLabel_->x(), progressBar_->y() - 2,
                               progressBar_->x() - progressLabel_->x() - 6,
                               progressBar_->height() + 4);
    progressLabel_->hide();
  }
  const int failedOpenings = link_.failedOpenings;
  if (outermost) {
    notConnectedSaid_ = false;
  }
  guard_->Begin();
  (this->*handler)();
  guard_->End();
  if (outermost) {
    // Nested operations (the reads after an erase or a detection) each found none: said once.
    if (link_.failedOpenings != failedOpenings && !notConnectedSaid_) {
      dialogs_.ShowMessage(NotConnectedText(link_), MessageKind::Warning);
    }
    progressBar_->Stop();
    progressLabel_->show();
    if (guard_->CloseAfter()) {
      QTimer::singleShot(0, this, &QWidget::close);
    }
  }
}

bool TForm1::ReportLinkFailure(LinkResult result, const char* cancelledText) {
  if (link_.port.LastFailure() == TransferFailure::Cancelled) {
    if (cancelledText != nullptr) {
      dialogs_.ShowMessage(tr(cancelledText), MessageKind::Warning);
    }
    return true;
  }
  // Only a port kept open can be missing here: its programmer could not be opened again.
  if (link_.port.LastFailure() == TransferFailure::NoPort) {
    if (!std::exchange(notConnectedSaid_, true)) {
      dialogs_.ShowMessage(NotConnectedText(link_), MessageKind::Warning);
    }
    return true;
  }
  if (const char* cause = LinkCauseText(link_.port.LastFailure()); cause != nullptr) {
    dialogs_.ShowMessage(tr(cause), MessageKind::Warning);
    return true;
  }
  if (result == kNoAnswer) {
    dialogs_.ShowMessage(tr(operation_text::kNoAnswer), MessageKind::Warning);
    return true;
  }
  return false;
}

void TForm1::ReportBadByteText(ConfigByte byte) {
  dialogs_.ShowMessage(ByteTextRefusal(byte, chip_), MessageKind::Warning);
  // A press that moved the focus out of the edit started this commit, and the button takes
  // that press only once the message is gone, its release long past: it would stay drawn
  // pressed. Once the press is through, it is let up again, unclicked.
  QTimer::singleShot(0, this, [this] {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
      if (button->isDown()) {
        button->setDown(false);
      }
    }
  });
}

void TForm1::CommitByte(ConfigByte byte) {
  const std::optional<std::uint8_t> typed = TypedByteOf(Edit(byte)->text());
  if (!typed) {
    ReportBadByteText(byte);
    return;
  }
  const ByteBoxes committed = CommittedBoxes(BoxStates(byte), *typed);
  for (int bit = 7; bit >= 0; --bit) {
    Box({byte, bit})->setChecked(committed[bit].checked);
  }
  Edit(byte)->setText(HexByteQString(ByteFromBoxes(committed)));
}

void TForm1::CommitAllBytes() {
  for (ConfigByte byte : kConfigBytes) {
    CommitByte(byte);
  }
}

void TForm1::ToggleBox(BitBox box) {
  QLineEdit* edit = Edit(box.byte);
  const std::optional<std::uint8_t> typed = TypedByteOf(edit->text());
  // A text that is no byte has no bit to flip; the boxes, this one changed, are what is meant.
  edit->setText(HexByteQString(typed ? ToggledByte(*typed, box.bit, Box(box)->isChecked())
                                     : ByteFromBoxes(BoxStates(box.byte))));
}

ByteBoxes TForm1::BoxStates(ConfigByte byte) const {
  ByteBoxes boxes;
  for (int bit = 0; bit < 8; ++bit) {
    // The box's own state: while an operation runs its group is drawn disabled, which is no
    // rule of the editor's.
    const QCheckBox* check = Box({byte, bit});
    boxes[bit] = {check->isChecked(), !check->testAttribute(Qt::WA_ForceDisabled)};
  }
  return boxes;
}

QCheckBox* TForm1::Box(BitBox box) const {
  return boxes_[int(box.byte)][box.bit];
}

QLineEdit* TForm1::Edit(ConfigByte byte) const {
  return edits_[int(byte)];
}

void TForm1::SetBoxCaption(BitBox box, std::string_view caption) {
  Box(box)->setText(FromView(caption));
  Box(box)->setToolTip(
      BitMeaning(caption, chip_ != nullptr ? chip_->programming.keyBits : KeyFuseBits{}));
  // A screen reader says which bit a box is, not the group's name for all of them.
  Box(box)->setAccessibleName(
      caption.empty()
          ? tr("%1, bit %2").arg(ByteName(box.byte)).arg(box.bit)
          : tr("%1, %2, bit %3").arg(FromView(caption), ByteName(box.byte)).arg(box.bit));
}

void TForm1::SetBoxEnabled(BitBox box, bool enabled) {
  Box(box)->setEnabled(enabled);
}

void TForm1::SetBoxChecked(BitBox box, bool checked) {
  Box(box)->setChecked(checked);
}

void TForm1::SetEditEnabled(ConfigByte byte, bool enabled) {
  Edit(byte)->setEnabled(enabled);
}

void TForm1::SetEditText(ConfigByte byte, std::string_view text) {
  Edit(byte)->setText(FromView(text));
}

}  // namespace quintarel
