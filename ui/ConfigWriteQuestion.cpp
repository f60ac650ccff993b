// SPDX-License-Identifier: MIT
#include "ui/ConfigWriteQuestion.h"

#include <QStringList>

#include "ui/Mainform.h"

namespace quintarel {
namespace {

QString Frequency(std::int32_t hz) {
  if (hz >= 1'000'000 && hz % 100'000 == 0) {
    return TForm1::tr("%1 MHz").arg(double(hz) / 1e6);
  }
  return TForm1::tr("%1 kHz").arg(double(hz) / 1e3);
}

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

QString ClockText(const ClockSource& clock) {
  QString source;
  switch (clock.kind) {
    case ClockKind::InternalRc:
      source = TForm1::tr("Internal RC oscillator %1").arg(Frequency(clock.internalHz));
      break;
    case ClockKind::Internal128kHz:
      source = TForm1::tr("Internal 128 kHz oscillator");
      break;
    case ClockKind::InternalUlp:
      source = TForm1::tr("Internal 32 kHz ultra-low-power oscillator");
      break;
    case ClockKind::Pll:
      source = TForm1::tr("PLL %1").arg(Frequency(clock.internalHz));
      break;
    case ClockKind::ExternalClock:
      source = TForm1::tr("External clock");
      break;
    case ClockKind::Crystal:
      source = TForm1::tr("External crystal or resonator");
      break;
    case ClockKind::LowFrequencyCrystal:
      source = TForm1::tr("External low-frequency crystal");
      break;
    case ClockKind::ExternalRc:
      source = TForm1::tr("External RC oscillator");
      break;
    case ClockKind::Reserved:
      return TForm1::tr("A reserved clock setting");
  }
  if (clock.divider == 1) {
    return source;
  }
  if (!clock.OnChip()) {
    return TForm1::tr("%1, divided by %2").arg(source).arg(clock.divider);
  }
  return TForm1::tr("%1, divided by %2: %3")
      .arg(source)
      .arg(clock.divider)
      .arg(Frequency(clock.SystemHz()));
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
                     .arg(ClockText(clockAfter), ClockText(clockBefore)));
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
