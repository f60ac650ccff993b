// SPDX-License-Identifier: MIT
#include "ui/ConfigWriteQuestion.h"

#include <QStringList>

#include "operations/ClockText.h"
#include "ui/Mainform.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowQuestions.h"

namespace quintarel {
namespace {

QString HazardText(Hazard hazard) {
  switch (hazard) {
    case Hazard::ResetPinDisabled:
      return TForm1::tr(
          "RSTDISBL programmed: the RESET pin becomes an I/O pin, and serial programming is no "
          "longer possible (only high-voltage programming recovers the chip)");
    case Hazard::DebugWireTakesReset:
      return TForm1::tr(
          "DWEN programmed: debugWIRE takes the RESET pin over, and serial programming is no "
          "longer possible (only high-voltage programming recovers the chip)");
    case Hazard::SerialProgrammingOff:
      return TForm1::tr(
          "SPIEN unprogrammed: the chip switches serial programming off, and it is no longer "
          "possible (only high-voltage programming recovers the chip)");
    case Hazard::NeedsBoardClock:
      return TForm1::tr(
          "The new clock source is an external crystal or clock: the chip answers only with it "
          "present");
    case Hazard::SckTooFast:
      return TForm1::tr(
          "The new clock is too slow for the SCK frequency chosen now: the chip answers only at "
          "a quarter of its clock or slower");
    case Hazard::LockStopsProgramming:
      return TForm1::tr(
          "Lock mode 2: flash and EEPROM can no longer be programmed, until a chip erase");
    case Hazard::LockStopsVerifying:
      return TForm1::tr(
          "Lock mode 3: flash and EEPROM can no longer be programmed or verified, until a chip "
          "erase");
  }
  return {};
}

}  // namespace

QString ByteName(ConfigByte byte) {
  switch (byte) {
    case ConfigByte::LF:
      return TForm1::tr("low fuse");
    case ConfigByte::HF:
      return TForm1::tr("high fuse");
    case ConfigByte::EF:
      return TForm1::tr("extended fuse");
    case ConfigByte::LB:
      return TForm1::tr("lock byte");
  }
  return {};
}

QString WindowClockText(const ClockSource& clock) {
  return QString::fromStdString(ClockText(clock, InWindowLanguage));
}

QString ConfigWriteQuestion(const ConfigWriteReview& review, const ClockSource& clockBefore,
                            const ClockSource& clockAfter) {
  QStringList lines{TForm1::tr("This write changes:")};
  for (const BitChange& change : review.changes) {
    const QString name = change.name.empty() ? TForm1::tr("bit %1").arg(change.box.bit)
                                             : QString::fromLatin1(change.name.data(),
                                                                   qsizetype(change.name.size()));
    lines.append(
        TForm1::tr("  %1 (%2, bit %3): %4")
            .arg(name, ByteName(change.box.byte))
            .arg(change.box.bit)
            .arg(change.programmed ? TForm1::tr("programmed") : TForm1::tr("unprogrammed")));
  }
  if (review.clockChanges) {
    lines.append(TForm1::tr("The clock: %1, instead of %2")
                     .arg(WindowClockText(clockAfter), WindowClockText(clockBefore)));
  }
  if (!review.hazards.empty()) {
    lines.append(QString());
    lines.append(TForm1::tr("Dangerous:"));
    for (const Hazard hazard : review.hazards) {
      lines.append(QStringLiteral("  ") + HazardText(hazard));
    }
  }
  lines.append(QString());
  lines.append(TForm1::tr("Write anyway?"));
  return lines.join(u'\n');
}

}  // namespace quintarel
