// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <array>
#include <cstdint>

#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "operations/OperationTexts.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"

namespace quintarel {

void TForm1::BindSpeedVoltage() {
  connect(sckChoice_, &QComboBox::activated, this,
          [this] { RunUserOperation(&TForm1::SCKChosen); });
  if (edition_.hasSupplyVoltage) {
    connect(voltageChoice_, &QComboBox::activated, this,
            [this] { RunUserOperation(&TForm1::VoltageChosen); });
  }
}

bool TForm1::HoldKeptPort() {
  // A failed opening is counted, and the operation says it once with its reason.
  return link_.policy != PortPolicy::KeepOpen || link_.port.IsOpen() || ConnectProg(link_);
}

void TForm1::SCKChosen() {
  if (HoldKeptPort()) {
    SCKChange();
  }
}

void TForm1::VoltageChosen() {
  if (HoldKeptPort()) {
    VoltageChange();
  }
}

void TForm1::SCKChange() {
  const int index = sckChoice_->currentIndex();
  // The items of SCK are the programmer's rates in order.
  if (index < 0 || index >= int(kSckRates.size())) {
    return;
  }
  RunOperation(link_, FinalBreak::No, [this, index] {
    const LinkResult sent =
        OffWindowThread([&] { return SendSckCommand(link_, kSckRates[std::size_t(index)].value); });
    // A programmer that is not there, or gone, is said as such, not as a speed it refused.
    if (sent != kDone && !ReportLinkFailure(sent)) {
      dialogs_.ShowMessage(tr(operation_text::kSckFailed), MessageKind::Warning);
    }
  });
}

void TForm1::VoltageChange() {
  // An edition without the voltage choice never sends one, not even for a detected device.
  if (!edition_.hasSupplyVoltage) {
    return;
  }
  const int index = voltageChoice_->currentIndex();
  if (index < 0) {
    return;
  }
  RunOperation(link_, FinalBreak::No, [this, index] {
    const LinkResult sent =
        OffWindowThread([&] { return SendVoltageCommand(link_, std::uint8_t(index)); });
    if (sent != kDone && !ReportLinkFailure(sent)) {
      dialogs_.ShowMessage(tr(operation_text::kVoltageFailed), MessageKind::Warning);
    }
  });
}

}  // namespace quintarel
