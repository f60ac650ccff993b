// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "devices/ChipClock.h"

namespace quintarel {
namespace {

using Kind = ClockKind;

// Cases from the clock select tables of the data sheets; the defaults first.
TEST(ChipClock, FuseBytesSelectTheDataSheetsSource) {
  const struct {
    const char* device;
    std::uint8_t lowFuse;
    ClockSource source;
    std::int32_t systemHz;  // with nothing on the board
  } cases[] = {
      {"ATMega8", 0xE1, {Kind::InternalRc, 1'000'000, 1}, 1'000'000},
      {"ATMega328P", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny13", 0x6A, {Kind::InternalRc, 9'600'000, 8}, 1'200'000},
      {"ATTiny15L", 0x5C, {Kind::InternalRc, 1'600'000, 1}, 1'600'000},
      {"ATTiny12", 0x52, {Kind::InternalRc, 1'200'000, 1}, 1'200'000},
      {"ATTiny2313", 0x64, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny26", 0xE1, {Kind::InternalRc, 1'000'000, 1}, 1'000'000},
      {"ATMega162", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATMega165", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATMega2560", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATMega256RFR2", 0x62, {Kind::InternalRc, 16'000'000, 8}, 2'000'000},

      // The other internal oscillators.
      {"ATMega16", 0xE3, {Kind::InternalRc, 4'000'000, 1}, 4'000'000},
      {"ATMega128", 0xE4, {Kind::InternalRc, 8'000'000, 1}, 8'000'000},
      {"ATMega328P", 0xE2, {Kind::InternalRc, 8'000'000, 1}, 8'000'000},
      {"ATTiny13", 0x79, {Kind::InternalRc, 4'800'000, 1}, 4'800'000},
      {"ATTiny13", 0x6B, {Kind::Internal128kHz, 128'000, 8}, 16'000},
      {"ATTiny15L", 0x5F, {Kind::InternalRc, 1'600'000, 1}, 1'600'000},
      {"ATTiny2313", 0x62, {Kind::InternalRc, 4'000'000, 8}, 500'000},
      {"ATTiny2313", 0xE6, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATTiny24", 0xE4, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATMega48", 0xE3, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATMega2564RFR2", 0xE2, {Kind::InternalRc, 16'000'000, 1}, 16'000'000},
      {"ATMega2564RFR2", 0xE3, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATTiny85", 0xE1, {Kind::Pll, 16'000'000, 1}, 16'000'000},
      {"ATTiny85", 0x61, {Kind::Pll, 16'000'000, 8}, 2'000'000},
      {"ATTiny85", 0x63, {Kind::InternalRc, 6'400'000, 4}, 1'600'000},  // ATtiny15 mode
      {"ATTiny26", 0x61, {Kind::Pll, 16'000'000, 1}, 16'000'000},       // PLLCK programmed

      // Sources on the board: their frequency is the board's.
      {"ATMega8", 0xE0, {Kind::ExternalClock, 0, 1}, 0},
      {"ATMega8", 0xE5, {Kind::ExternalRc, 0, 1}, 0},
      {"ATMega8", 0xE9, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega8", 0xEF, {Kind::Crystal, 0, 1}, 0},
      {"ATTiny12", 0x50, {Kind::ExternalClock, 0, 1}, 0},
      {"ATTiny12", 0x57, {Kind::ExternalRc, 0, 1}, 0},
      {"ATTiny12", 0x58, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATTiny12", 0x5A, {Kind::Crystal, 0, 1}, 0},
      {"ATTiny13", 0x68, {Kind::ExternalClock, 0, 8}, 0},
      {"ATTiny24", 0xE6, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATTiny26", 0xE9, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega328P", 0xFF, {Kind::Crystal, 0, 1}, 0},
      {"ATMega328P", 0x7F, {Kind::Crystal, 0, 8}, 0},
      {"ATMega328P", 0xE5, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega328P", 0xE6, {Kind::Crystal, 0, 1}, 0},  // the full-swing oscillator
      {"ATMega1281", 0xE0, {Kind::ExternalClock, 0, 1}, 0},
      {"ATMega162", 0xE4, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega162", 0xE7, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega325", 0xE7, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega325", 0xE8, {Kind::Crystal, 0, 1}, 0},
      {"ATMega2561", 0xFF, {Kind::Crystal, 0, 1}, 0},
      {"ATMega2560", 0xE5, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATMega256RFR2", 0xE0, {Kind::ExternalClock, 0, 1}, 0},
      {"ATMega256RFR2", 0xE6, {Kind::Crystal, 0, 1}, 0},  // the transceiver's 16 MHz crystal

      // The schemes of the parts after the seed's: defaults, then their other sources.
      {"ATTiny861", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny861", 0xE1, {Kind::Pll, 16'000'000, 1}, 16'000'000},
      {"ATTiny861", 0xE3, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATTiny861", 0xE6, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATTiny88", 0x6E, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny88", 0xEF, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATTiny88", 0xEC, {Kind::ExternalClock, 0, 1}, 0},
      {"ATTiny167", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny167", 0xE4, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATTiny841", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny841", 0xE4, {Kind::InternalUlp, 32'000, 1}, 32'000},
      {"ATTiny1634", 0xE6, {Kind::LowFrequencyCrystal, 0, 1}, 0},
      {"ATTiny1634", 0xED, {Kind::Crystal, 0, 1}, 0},
      {"ATTiny828", 0x6E, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATTiny828", 0xEF, {Kind::InternalUlp, 32'000, 1}, 32'000},
      {"ATMega32U4", 0x5E, {Kind::Crystal, 0, 8}, 0},
      {"ATMega32U4", 0xE2, {Kind::InternalRc, 8'000'000, 1}, 8'000'000},
      {"ATMega16U2", 0xE0, {Kind::ExternalClock, 0, 1}, 0},
      {"AT90PWM2B", 0xE3, {Kind::Pll, 16'000'000, 1}, 16'000'000},
      {"ATMega32M1", 0x62, {Kind::InternalRc, 8'000'000, 8}, 1'000'000},
      {"ATMega128RFA1", 0x42, {Kind::InternalRc, 16'000'000, 8}, 2'000'000},
      {"ATMega64RFR2", 0xE3, {Kind::Internal128kHz, 128'000, 1}, 128'000},
      {"ATMega64RFR2", 0xEF, {Kind::Crystal, 0, 1}, 0},

      // Reserved codes.
      {"ATMega48", 0xE1, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny2313", 0xE5, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny45", 0xE5, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny44", 0xE3, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny26", 0x64, {Kind::Reserved, 0, 1}, 0},  // PLLCK with another CKSEL
      {"ATMega162", 0xE3, {Kind::Reserved, 0, 1}, 0},
      {"ATMega645", 0xE4, {Kind::Reserved, 0, 1}, 0},
      {"ATMega256RFR2", 0xE1, {Kind::Reserved, 0, 1}, 0},
      {"ATMega256RFR2", 0xE4, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny88", 0xED, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny841", 0xE3, {Kind::Reserved, 0, 1}, 0},
      {"ATTiny828", 0xED, {Kind::Reserved, 0, 1}, 0},
      {"ATMega8U2", 0xE4, {Kind::Reserved, 0, 1}, 0},
      {"ATMega128RFR2", 0xE8, {Kind::Reserved, 0, 1}, 0},
  };
  for (const auto& c : cases) {
    const DeviceEntry& device = *FindDeviceByName(c.device);
    const std::string trace = std::string(c.device) + " LF " + std::to_string(c.lowFuse);
    const ClockSource source = ClockOf(device, c.lowFuse, 0xFF);
    EXPECT_EQ(source, c.source) << trace;
    EXPECT_EQ(source.SystemHz(), c.systemHz) << trace;
  }
}

TEST(ChipClock, BoardSourceRunsAtTheBoardsFrequencyDivided) {
  const DeviceEntry& device = *FindDeviceByName("ATMega328P");
  EXPECT_EQ(ClockOf(device, 0xFF, 0xD9).SystemHz(16'000'000), 16'000'000);
  EXPECT_EQ(ClockOf(device, 0x7F, 0xD9).SystemHz(16'000'000), 2'000'000);
  EXPECT_EQ(ClockOf(device, 0x62, 0xD9).SystemHz(16'000'000), 1'000'000)
      << "an on-chip source ignores the board";
}

}  // namespace
}  // namespace quintarel
