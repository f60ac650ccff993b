// SPDX-License-Identifier: MIT
// The port choice: "Automatic" (the rule the program started with) or a device named for the
// rest of the run.
#include <QAbstractItemView>
#include <QScrollBar>
#include <filesystem>

#include "ui/Mainform.h"
#include "ui/PortList.h"

namespace quintarel {

void TForm1::BindPortChoice() {
  portChoice_->beforePopup = [this] { FillPortList(); };
  connect(portChoice_, &QComboBox::activated, this,
          [this](int index) { PortChosen(portChoice_->itemData(index).toString().toStdString()); });
  FillPortList();
}

void TForm1::FillPortList() {
  const QVariant chosen = portChoice_->currentData();
  portChoice_->clear();
  portChoice_->addItem(tr("Automatic"), QString());
  if (!emulatedPortName_.empty()) {
    const QString name = QString::fromStdString(emulatedPortName_);
    portChoice_->addItem(name, name);
  }
  if (portList_ != nullptr) {
    for (const SerialDevice& device : ProgrammerCandidates(*portList_)) {
      // By its by-id link where it has one: that name stays its own when it is plugged in again
      // under another number.
      const std::string& opened = device.byIdPath.empty() ? device.path : device.byIdPath;
      QString text = QString::fromStdString(device.path);
      if (!device.byIdPath.empty()) {
        text += QStringLiteral(" (%1)").arg(
            QString::fromStdString(std::filesystem::path(device.byIdPath).filename().string()));
      }
      portChoice_->addItem(text, QString::fromStdString(opened));
    }
  }
  // A device chosen earlier and gone now stays the choice: the next opening says it is missing.
  int index = chosen.isValid() ? portChoice_->findData(chosen) : 0;
  if (index < 0) {
    portChoice_->addItem(chosen.toString(), chosen);
    index = portChoice_->count() - 1;
  }
  portChoice_->setCurrentIndex(index);
  // The list is as wide as its longest name, however narrow the box has to be.
  portChoice_->view()->setMinimumWidth(
      portChoice_->view()->sizeHintForColumn(0) +
      portChoice_->view()->verticalScrollBar()->sizeHint().width());
}

void TForm1::PortChosen(const std::string& portName) {
  PortFinder* const finder = portName.empty() ? startFinder_ : nullptr;
  const std::string name = portName.empty() ? startPortName_ : portName;
  if (name == link_.portName && finder == link_.portFinder) {
    return;
  }
  // A line held on the former port is not the chosen programmer's.
  link_.port.Close();
  link_.portName = name;
  link_.portFinder = finder;
}

}  // namespace quintarel
