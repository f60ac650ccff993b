// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "tests/ui/FormProbe.h"
#include "ui/Mainform.h"
#include "ui/RecordingDialogs.h"

namespace quintarel {

// What the window says of an operation that found no programmer: the emulated programmer's
// missing port is a missing device.
inline const QString kNoProgrammerMessage = QStringLiteral(
    "Controlles is not connected\n"
    "The programmer's port does not exist: is the programmer plugged in?");

// A control of a window by its object name; the test fails where there is none.
template <class Control>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) {
    ADD_FAILURE() << "no " << Control::staticMetaObject.className() << " " << name.toStdString();
  }
  return control;
}

inline QPushButton* ButtonOf(const QWidget& window, const char* name) {
  return Find<QPushButton>(window, QString::fromLatin1(name));
}
inline QLineEdit* EditOf(const QWidget& form, ConfigByte byte) {
  const std::string_view name = ConfigByteName(byte);
  return Find<QLineEdit>(form, QString::fromLatin1(name.data(), qsizetype(name.size())));
}
inline QCheckBox* BoxOf(const QWidget& form, BitBox box) {
  return Find<QCheckBox>(form, QString::fromStdString(BoxName(box)));
}

// The user pressing a button of a window.
inline void Press(const QWidget& window, const char* button) {
  QTest::mouseClick(ButtonOf(window, button), Qt::LeftButton);
}

// The user picking an item: the selection moves, then the change handler runs.
inline void Pick(QComboBox* list, const QString& item) {
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// A byte edit's text as a commit leaves it: the text, then Enter. Also in an edit that the
// device disables, which a user cannot type into but whose commit still runs.
inline void Commit(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The main window of an edition on the emulated programmer with the chip of a device attached
// (none for null) on a board, its dialogs recorded; with a port finder, the port is left to it.
struct EmulatedForm {
  explicit EmulatedForm(const char* device = "ATMega8", const Edition& edition = EnglishEdition(),
                        PortFinder* finder = nullptr, const EmulatedBoard& board = {})
      : programmer(clock, device != nullptr ? FindDeviceByName(device) : nullptr, board),
        form({dialogs,
              programmer,
              clock,
              edition,
              std::string(kDefaultPortName),
              finder,
              finder,
              {}}) {}

  EmulatedChip& Chip() { return *programmer.Chip(); }
  FormProbe Probe() { return FormProbe(form); }

  template <class Control>
  Control* Find(const char* name) const {
    return quintarel::Find<Control>(form, QString::fromLatin1(name));
  }
  QPushButton* Button(const char* name) const { return ButtonOf(form, name); }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  QLineEdit* Edit(ConfigByte byte) const { return EditOf(form, byte); }
  QCheckBox* Box(BitBox box) const { return BoxOf(form, box); }
  QComboBox* List(const char* name) const { return Find<QComboBox>(name); }

  void Press(const char* button) { quintarel::Press(form, button); }
  void Pick(const char* list, const QString& item) { quintarel::Pick(List(list), item); }
  // The manual choice of a device, as the user makes it.
  void ChooseDevice(const char* device) { Pick("Manual", QString::fromLatin1(device)); }
  // The device as the manual choice makes it current, without a word to the programmer: for
  // the tests whose wire log and frame numbers begin with their own operation.
  void ChooseWithoutWire(const char* device) { Probe().ChooseWithoutWire(device); }
  // The user typing name into a file name edit in place of its text.
  void TypeFileName(const char* edit, const QString& name) {
    QLineEdit* field = Edit(edit);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, name);
  }
  void Commit(ConfigByte byte, const QString& text) { quintarel::Commit(Edit(byte), text); }

  // Shown and active, for the tests that move the focus or type.
  void ShowActive() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  RecordingDialogs dialogs;
  TForm1 form;
};

// The same as a test's fixture.
class FormFixture : public ::testing::Test, public EmulatedForm {
 protected:
  explicit FormFixture(const char* device = "ATMega8", const Edition& edition = EnglishEdition())
      : EmulatedForm(device, edition) {}
};

}  // namespace quintarel
