// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

class BitHintTest : public FormFixture {
 protected:
  void Choose(const char* device) { ChooseWithoutWire(device); }
};

TEST_F(BitHintTest, EveryNamedBoxOfEveryChipSaysWhatItsBitDoes) {
  for (const DeviceEntry& chip : DeviceTable()) {
    Choose(std::string(chip.name).c_str());
    for (const ConfigByte byte : kConfigBytes) {
      for (int bit = 0; bit < 8; ++bit) {
        const QCheckBox* box = Box({byte, bit});
        SCOPED_TRACE(std::string(chip.name) + " " + BoxName({byte, bit}));
        EXPECT_EQ(box->toolTip().isEmpty(), box->text().isEmpty());
        if (!box->text().isEmpty()) {
          EXPECT_TRUE(box->toolTip().startsWith(box->text() + QStringLiteral(": ")));
        }
      }
    }
  }
}

TEST_F(BitHintTest, AScreenReaderHearsEachBoxByItsBitAndByte) {
  EXPECT_EQ(Box({ConfigByte::HF, 3})->accessibleName(), QStringLiteral("high fuse, bit 3"));
  Choose("ATMega328P");
  EXPECT_EQ(Box({ConfigByte::HF, 3})->accessibleName(), QStringLiteral("EESAVE, high fuse, bit 3"));
  EXPECT_EQ(Box({ConfigByte::LB, 0})->accessibleName(),
            QStringLiteral("LOCKBIT1, lock byte, bit 0"));
}

TEST_F(BitHintTest, TheFuseGroupSaysTheClockTheLowFuseSelects) {
  Choose("ATMega328P");
  EXPECT_EQ(Box({ConfigByte::LF, 7})->toolTip(), QStringLiteral("CKDIV8: divide the clock by 8"));
  EXPECT_TRUE(Find<QGroupBox>("GroupBox2")
                  ->toolTip()
                  .endsWith(QStringLiteral("\nInternal RC oscillator 8 MHz, divided by 8: 1 MHz")))
      << Find<QGroupBox>("GroupBox2")->toolTip().toStdString();
  Edit(ConfigByte::LF)->setText(QStringLiteral("FF"));
  EXPECT_TRUE(Find<QGroupBox>("GroupBox2")
                  ->toolTip()
                  .endsWith(QStringLiteral("\nExternal crystal or resonator")));
  Edit(ConfigByte::LF)->setText(QStringLiteral("Z"));
  EXPECT_EQ(Find<QGroupBox>("GroupBox2")->toolTip(),
            QStringLiteral("Values of the fuses in form of separate bits and bytes in whole"));
}

}  // namespace
}  // namespace quintarel
