// SPDX-License-Identifier: MIT
#include "ui/BitMeaning.h"

#include "ui/Mainform.h"

namespace quintarel {
namespace {

// The number a name ends in: 2 for "CKSEL2"; -1 when it ends in a letter.
int TrailingDigit(std::string_view name) {
  return !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : -1;
}

}  // namespace

QString BitMeaning(std::string_view name, const KeyFuseBits& keys) {
  const int n = TrailingDigit(name);
  const auto is = [name](std::string_view whole) { return name == whole; };
  const auto numbered = [name](std::string_view stem) {
    return name.size() == stem.size() + 1 && name.starts_with(stem);
  };
  if (numbered("CKSEL")) {
    return TForm1::tr("CKSEL%1: clock source select, bit %1").arg(n);
  }
  if (numbered("SUT")) {
    return TForm1::tr("SUT%1: start-up time select, bit %1").arg(n);
  }
  if (numbered("BODLEVEL")) {
    return TForm1::tr("BODLEVEL%1: brown-out detection level, bit %1").arg(n);
  }
  if (numbered("ULPOSCSEL")) {
    return TForm1::tr("ULPOSCSEL%1: frequency of the ultra-low-power oscillator, bit %1").arg(n);
  }
  if (numbered("BODPD")) {
    return TForm1::tr("BODPD%1: brown-out detection in sleep modes, bit %1").arg(n);
  }
  if (numbered("BODACT")) {
    return TForm1::tr("BODACT%1: brown-out detection while active, bit %1").arg(n);
  }
  if (numbered("BOOTSZ")) {
    return TForm1::tr("BOOTSZ%1: boot section size, bit %1").arg(n);
  }
  if (numbered("LOCKBIT")) {
    return n == 1 ? TForm1::tr(
                        "LOCKBIT1: programmed, flash and EEPROM can no longer be "
                        "programmed (lock mode 2)")
                  : TForm1::tr(
                        "LOCKBIT2: programmed with LOCKBIT1, flash and EEPROM can no "
                        "longer be read or verified either (lock mode 3)");
  }
  if (name.starts_with("BOOTLOCKBIT0")) {
    return TForm1::tr("%1: what SPM and LPM may do in the application section")
        .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  if (name.starts_with("BOOTLOCKBIT1")) {
    return TForm1::tr("%1: what SPM and LPM may do in the boot loader section")
        .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  if (is("SUT")) {
    return TForm1::tr("SUT: start-up time select");
  }
  if (is("CFD")) {
    return TForm1::tr("CFD: clock failure detection");
  }
  if (is("HWBE")) {
    return TForm1::tr("HWBE: the HWB pin starts the boot loader after reset");
  }
  if (is("PSCRV") || is("PSCRVA") || is("PSCRVB")) {
    return TForm1::tr("%1: the level of the PSC outputs while reset holds")
        .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  if (is("PSCRB") || is("PSC0RB") || is("PSC1RB") || is("PSC2RB")) {
    return TForm1::tr("%1: the PSC outputs stay inactive through a reset")
        .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  if (is("CKDIV8")) {
    return TForm1::tr("CKDIV8: divide the clock by 8");
  }
  if (is("CKOUT")) {
    return TForm1::tr("CKOUT: put the system clock out on the CLKO pin");
  }
  if (is("CKOPT")) {
    return TForm1::tr("CKOPT: full rail-to-rail swing of the crystal oscillator");
  }
  if (is("PLLCK")) {
    return TForm1::tr("PLLCK: the PLL as the system clock");
  }
  if (is("BODEN")) {
    return TForm1::tr("BODEN: enable brown-out detection");
  }
  if (is("BODLEVEL")) {
    return TForm1::tr("BODLEVEL: brown-out detection level");
  }
  if (is("SPIEN")) {
    return keys.spienWritable
               ? TForm1::tr(
                     "SPIEN: serial programming enabled; unprogrammed, it ends serial "
                     "programming")
               : TForm1::tr(
                     "SPIEN: serial programming enabled; it cannot be changed over this link");
  }
  if (is("RSTDISBL")) {
    return TForm1::tr("RSTDISBL: the RESET pin becomes an I/O pin, which ends serial programming");
  }
  if (is("DWEN")) {
    return TForm1::tr("DWEN: debugWIRE on the RESET pin, which ends serial programming");
  }
  if (is("EESAVE")) {
    return TForm1::tr("EESAVE: keep EEPROM through a chip erase");
  }
  if (is("WDTON")) {
    return TForm1::tr("WDTON: the watchdog timer always on");
  }
  if (is("SELFPRGEN")) {
    return TForm1::tr("SELFPRGEN: let the program write the flash (SPM)");
  }
  if (is("BOOTRST")) {
    return TForm1::tr("BOOTRST: start at the boot loader after reset, not at address 0");
  }
  if (is("JTAGEN")) {
    return TForm1::tr("JTAGEN: enable the JTAG interface");
  }
  if (is("OCDEN") || is("ODCEN")) {
    return TForm1::tr("%1: on-chip debugging over JTAG")
        .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  if (is("M103C")) {
    return TForm1::tr("M103C: ATmega103 compatibility mode");
  }
  if (is("M161C")) {
    return TForm1::tr("M161C: ATmega161 compatibility mode");
  }
  if (is("S8515C")) {
    return TForm1::tr("S8515C: AT90S8515 compatibility mode");
  }
  if (is("S8535C")) {
    return TForm1::tr("S8535C: AT90S8535 compatibility mode");
  }
  if (is("RESERVED")) {
    return TForm1::tr("RESERVED: leave it unprogrammed");
  }
  return {};
}

}  // namespace quintarel
