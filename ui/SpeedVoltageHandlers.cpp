#include <QComboBox>
#include <array>
#include <cstdint>

#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "ui/Mainform.h"

namespace quintarel {

namespace {

// The SCK command's value for each item of SCK: 500 divided by the rate in kHz, so the larger
// the value, the slower the clock.
constexpr std::array<std::uint8_t, 5> kSckValues{0x00, 0x02, 0x0A, 0x32, 0xFA};

}  // namespace

void TForm1::BindSpeedVoltage() {
  connect(SCK, &QComboBox::activated, this, &TForm1::SCKChange);
  if (edition_.hasSupplyVoltage) {
    connect(Voltage, &QComboBox::activated, this, &TForm1::VoltageChange);
  }
}

void TForm1::SCKChange() {
  const int index = SCK->currentIndex();
  if (index < 0 || index >= int(kSckValues.size())) {
    return;
  }
  RunOperation(Link, FinalBreak::No, [this, index] {
    if (SendSckCommand(Link, kSckValues[std::size_t(index)]) != kDone) {
      dialogs_.ShowMessage(tr("Error changing SCK speed"));
    }
  });
}

void TForm1::VoltageChange() {
  // An edition without the voltage choice never sends one, not even for a detected device.
  if (!edition_.hasSupplyVoltage) {
    return;
  }
  const int index = Voltage->currentIndex();
  if (index < 0) {
    return;
  }
  RunOperation(Link, FinalBreak::No, [this, index] {
    if (SendVoltageCommand(Link, std::uint8_t(index)) != kDone) {
      dialogs_.ShowMessage(tr("Error changing supply voltage"));
    }
  });
}

}  // namespace quintarel
