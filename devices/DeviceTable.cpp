// SPDX-License-Identifier: MIT
#include "devices/DeviceTable.h"

#include <algorithm>
#include <initializer_list>

namespace quintarel {
namespace {

// One box as the layouts below write it: its caption, and whether the device pins it.
struct Box {
  constexpr Box(const char* text, bool isPinned = false) : caption(text), pinned(isPinned) {}
  std::string_view caption;
  bool pinned;
};

constexpr Box Pin(const char* text) {
  return Box(text, true);
}

// Bit 7 first. A box without a caption is disabled, and so is a pinned one.
constexpr ByteLayout Bits(const Box (&boxes)[8]) {
  ByteLayout layout{};
  for (std::size_t i = 0; i < 8; ++i) {
    layout.captions[i] = boxes[i].caption;
    layout.enabled[i] = !boxes[i].caption.empty() && !boxes[i].pinned;
  }
  return layout;
}

// Which bits of one fuse byte hold the key fuse bits, as masks (0: not in this byte).
struct KeyMasks {
  std::uint8_t spien = 0, eesave = 0, rstdisbl = 0, dwen = 0, ckdiv8 = 0;
};

// The low fuse layout with its key bits.
struct LowLayout {
  ByteLayout bits;
  KeyMasks keys;
};

// The high and extended fuse layouts also decide whether their byte's edit is enabled; the low
// fuse and lock byte edits always are.
struct FuseLayout {
  ByteLayout bits;
  bool editEnabled;
  KeyMasks keys;
};

// Captions bit 7 first, four to a line; then a fuse layout's edit enabled state, and the
// masks of the key bits in that byte.
// clang-format off
constexpr LowLayout kLfA{Bits({"BODLEVEL",   "BODEN",  "SPIEN",      "RSTDISBL",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"}),
                {.spien = 0x20, .rstdisbl = 0x10}};
constexpr LowLayout kLfB{Bits({Pin("SPIEN"), "EESAVE", "WDTON",      "CKDIV8",
                                "SUT1",       "SUT0",   "CKSEL1",     "CKSEL0"}),
                {.spien = 0x80, .eesave = 0x40, .ckdiv8 = 0x10}};
constexpr LowLayout kLfC{Bits({"BODLEVEL",   "BODEN",  "SPIEN",      "RSTDISBL",
                                "",           "",       "CKSEL1",     "CKSEL0"}),
                {.spien = 0x20, .rstdisbl = 0x10}};
constexpr LowLayout kLfD{Bits({"CKDIV8",     "CKOUT",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"}),
                {.ckdiv8 = 0x80}};
constexpr LowLayout kLfE{Bits({"PLLCK",      "CKOPT",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"}), {}};
constexpr LowLayout kLfF{Bits({"BODLEVEL",   "BODEN",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"}), {}};
// The ATtiny441/841 and ATtiny1634: one start-up bit.
constexpr LowLayout kLfG{Bits({"CKDIV8",     "CKOUT",  "",           "SUT",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"}),
                {.ckdiv8 = 0x80}};
// The ATtiny828: two clock select bits.
constexpr LowLayout kLfH{Bits({"CKDIV8",     "CKOUT",  "SUT1",       "SUT0",
                                "",           "",       "CKSEL1",     "CKSEL0"}),
                {.ckdiv8 = 0x80}};

constexpr FuseLayout kHfA{Bits({"",           "",          "",           "",
                                "",           "",          "",           ""}), false, {}};
constexpr FuseLayout kHfB{Bits({"",           "",          "",           "SELFPRGEN",
                                "DWEN",       "BODLEVEL1", "BODLEVEL0",  "RSTDISBL"}), true,
                 {.rstdisbl = 0x01, .dwen = 0x08}};
constexpr FuseLayout kHfC{Bits({"DWEN",       "EESAVE",    Pin("SPIEN"), "WDTON",
                                "BODLEVEL2",  "BODLEVEL1", "BODLEVEL0",  "RSTDISBL"}), true,
                 {.spien = 0x20, .eesave = 0x40, .rstdisbl = 0x01, .dwen = 0x80}};
constexpr FuseLayout kHfD{Bits({"RSTDISBL",   "DWEN",      Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BODLEVEL2", "BODLEVEL1",  "BODLEVEL0"}), true,
                 {.spien = 0x20, .eesave = 0x08, .rstdisbl = 0x80, .dwen = 0x40}};
constexpr FuseLayout kHfE{Bits({"",           "",          "",           "RSTDISBL",
                                Pin("SPIEN"), "EESAVE",    "BODLEVEL",   "BODEN"}), true,
                 {.spien = 0x08, .eesave = 0x04, .rstdisbl = 0x10}};
constexpr FuseLayout kHfF{Bits({"S8515C",     "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08}};
constexpr FuseLayout kHfG{Bits({"S8535C",     "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08}};
constexpr FuseLayout kHfH{Bits({"RSTDISBL",   "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08, .rstdisbl = 0x80}};
constexpr FuseLayout kHfI{Bits({"OCDEN",      "JTAGEN",    Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08}};
constexpr FuseLayout kHfJ{Bits({"ODCEN",      "JTAGEN",    Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08}};
constexpr FuseLayout kHfK{Bits({"RSTDISBL",   "DWEN",      Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08, .rstdisbl = 0x80, .dwen = 0x40}};
constexpr FuseLayout kHfL{Bits({"OCDEN",      "JTAGEN",    Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08}};
// The USB parts without JTAG: debugWIRE, and RSTDISBL at bit 6.
constexpr FuseLayout kHfM{Bits({"DWEN",       "RSTDISBL",  Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true,
                 {.spien = 0x20, .eesave = 0x08, .rstdisbl = 0x40, .dwen = 0x80}};

constexpr FuseLayout kEfA{Bits({"",          "",          "",          "",
                                "",          "",          "",          ""}), false, {}};
constexpr FuseLayout kEfB{Bits({"",          "",          "",          "",
                                "",          "",          "",          "SELFPRGEN"}), true, {}};
constexpr FuseLayout kEfC{Bits({"",          "",          "",          "",
                                "",          "",          "M103C",     "WDTON"}), true, {}};
constexpr FuseLayout kEfD{Bits({"",          "",          "",          "",
                                "",          "BOOTSZ1",   "BOOTSZ0",   "BOOTRST"}), true, {}};
constexpr FuseLayout kEfE{Bits({"",          "",          "",          "M161C",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", ""}), true, {}};
constexpr FuseLayout kEfF{Bits({"",          "",          "",          "",
                                "",          "BODLEVEL2", "BODLEVEL1", "BODLEVEL0"}), true, {}};
constexpr FuseLayout kEfG{Bits({"",          "",          "",          "",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", "RESERVED"}), true, {}};
constexpr FuseLayout kEfH{Bits({"",          "",          "",          "",
                                "",          "BODLEVEL1", "BODLEVEL0", "RSTDISBL"}), true,
                 {.rstdisbl = 0x01}};
constexpr FuseLayout kEfI{Bits({"",          "",          "",          "",
                                "CFD",       "BODLEVEL2", "BODLEVEL1", "BODLEVEL0"}), true, {}};
constexpr FuseLayout kEfJ{Bits({"",          "",          "",          "",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", ""}), true, {}};
constexpr FuseLayout kEfK{Bits({"",          "",          "",          "",
                                "HWBE",      "BODLEVEL2", "BODLEVEL1", "BODLEVEL0"}), true, {}};
constexpr FuseLayout kEfL{Bits({"PSC2RB",    "PSC1RB",    "PSC0RB",    "PSCRV",
                                "",          "BOOTSZ1",   "BOOTSZ0",   "BOOTRST"}), true, {}};
constexpr FuseLayout kEfM{Bits({"",          "",          "PSCRB",     "PSCRVA",
                                "PSCRVB",    "BODLEVEL2", "BODLEVEL1", "BODLEVEL0"}), true, {}};
constexpr FuseLayout kEfQ{Bits({"",          "",          "",          "",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", "RSTDISBL"}), true,
                 {.rstdisbl = 0x01}};
constexpr FuseLayout kEfN{Bits({"ULPOSCSEL2", "ULPOSCSEL1", "ULPOSCSEL0", "BODPD1",
                                "BODPD0",    "BODACT1",   "BODACT0",   "SELFPRGEN"}), true, {}};
constexpr FuseLayout kEfO{Bits({"",          "",          "",          "BODPD1",
                                "BODPD0",    "BODACT1",   "BODACT0",   "SELFPRGEN"}), true, {}};
constexpr FuseLayout kEfP{Bits({"BODPD1",    "BODPD0",    "BODACT1",   "BODACT0",
                                "",          "BOOTSZ1",   "BOOTSZ0",   "BOOTRST"}), true, {}};

constexpr ByteLayout kLbA{Bits({"",              "",              "",              "",
                                "",              "LOCKBIT2",      "LOCKBIT1",      ""})};
constexpr ByteLayout kLbB{Bits({"",              "",              "",              "",
                                "",              "",              "LOCKBIT2",      "LOCKBIT1"})};
constexpr ByteLayout kLbC{Bits({"",              "",              "BOOTLOCKBIT12", "BOOTLOCKBIT11",
                                "BOOTLOCKBIT02", "BOOTLOCKBIT01", "LOCKBIT2",      "LOCKBIT1"})};
// clang-format on

constexpr BitBox kLF2{ConfigByte::LF, 2};
constexpr BitBox kLF3{ConfigByte::LF, 3};
constexpr BitBox kLF7{ConfigByte::LF, 7};
constexpr BitBox kHF3{ConfigByte::HF, 3};
constexpr BitBox kHF5{ConfigByte::HF, 5};

struct Geometry {
  std::int32_t flashSize, flashPageWords, flashPages, eepSize, eepPageSize, eepPages;
  std::uint8_t calCount;
};

struct Defaults {
  std::string_view lf, hf, ef;
};

// The facts of a chip family that the layouts do not already give.
struct Programming {
  FlashWriting flashWriting;
  bool busyPoll;
  WriteTimes writeTimes;
  ClockScheme clockScheme;
  bool lockInSecondByte = false;  // the lock bits travel in the write's second byte
  bool spienWritable = false;     // the fuse write changes SPIEN too
  FlashAddressing flashAddressing = FlashAddressing::SixteenBit;
};

// The standard read and write instructions of each configuration byte, by ConfigByte.
constexpr std::array<std::array<std::uint8_t, 4>, 4> kConfigOpcodes{{
    {0x50, 0x00, 0xAC, 0xA0},  // LF
    {0x58, 0x08, 0xAC, 0xA8},  // HF
    {0x50, 0x08, 0xAC, 0xA4},  // EF
    {0x58, 0x00, 0xAC, 0xE0},  // LB
}};

// The bits a byte has are the ones its layout names.
constexpr std::uint8_t CaptionedBits(const ByteLayout& layout) {
  std::uint8_t bits = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!layout.Caption(bit).empty()) {
      bits = std::uint8_t(bits | 1 << bit);
    }
  }
  return bits;
}

constexpr ConfigInstructions Instructions(ConfigByte byte, const ByteLayout& layout,
                                          bool valueInSecondByte = false) {
  const auto& opcodes = kConfigOpcodes[std::size_t(byte)];
  // With the value in the second byte, every other bit of that byte is 1.
  return {.read = {opcodes[0], opcodes[1]},
          .write = {opcodes[2], valueInSecondByte ? std::uint8_t(0xFF) : opcodes[3]},
          .valueInSecondByte = valueInSecondByte,
          .bits = CaptionedBits(layout)};
}

constexpr void MergeKeys(KeyFuseBits& into, ConfigByte byte, const KeyMasks& keys) {
  const auto merge = [byte](FuseBit& bit, std::uint8_t mask) {
    if (mask != 0) {
      bit = {byte, mask};
    }
  };
  merge(into.spien, keys.spien);
  merge(into.eesave, keys.eesave);
  merge(into.rstdisbl, keys.rstdisbl);
  merge(into.dwen, keys.dwen);
  merge(into.ckdiv8, keys.ckdiv8);
}

constexpr DeviceEntry Device(std::string_view name, std::array<std::uint8_t, 3> signature,
                             Geometry geometry, Defaults defaults, const LowLayout& lf,
                             const FuseLayout& hf, const FuseLayout& ef, const ByteLayout& lb,
                             std::initializer_list<BitBox> pinned, const Programming& facts,
                             std::initializer_list<std::string_view> variants) {
  DeviceEntry entry{};
  entry.name = name;
  std::copy(variants.begin(), variants.end(), entry.variants.begin());
  entry.variantCount = int(variants.size());
  entry.signature = signature;
  entry.flashSize = geometry.flashSize;
  entry.flashPageWords = geometry.flashPageWords;
  entry.flashPages = geometry.flashPages;
  entry.eepSize = geometry.eepSize;
  entry.eepPageSize = geometry.eepPageSize;
  entry.eepPages = geometry.eepPages;
  entry.calCount = geometry.calCount;
  entry.lfDefault = defaults.lf;
  entry.hfDefault = defaults.hf;
  entry.efDefault = defaults.ef;
  entry.lf = lf.bits;
  entry.hf = hf.bits;
  entry.ef = ef.bits;
  entry.lb = lb;
  entry.hfEditEnabled = hf.editEnabled;
  entry.efEditEnabled = ef.editEnabled;
  std::copy(pinned.begin(), pinned.end(), entry.pinned.begin());
  entry.pinnedCount = int(pinned.size());

  ChipProgramming& programming = entry.programming;
  programming.flashWriting = facts.flashWriting;
  programming.busyPoll = facts.busyPoll;
  programming.writeTimes = facts.writeTimes;
  programming.clockScheme = facts.clockScheme;
  programming.keyBits.spienWritable = facts.spienWritable;
  programming.flashAddressing = facts.flashAddressing;
  programming.config = {Instructions(ConfigByte::LF, lf.bits),
                        Instructions(ConfigByte::HF, hf.bits),
                        Instructions(ConfigByte::EF, ef.bits),
                        Instructions(ConfigByte::LB, lb, facts.lockInSecondByte)};
  MergeKeys(programming.keyBits, ConfigByte::LF, lf.keys);
  MergeKeys(programming.keyBits, ConfigByte::HF, hf.keys);
  MergeKeys(programming.keyBits, ConfigByte::EF, ef.keys);
  return entry;
}

// Write times in microseconds: flash page (or byte), EEPROM byte, chip erase, fuse or lock byte.
// The ATtiny12 and ATtiny15L data sheets list SPIEN among the bits Write Fuse Bits sets.
constexpr Programming kTiny12{.flashWriting = FlashWriting::ByteWise,
                              .busyPoll = false,
                              .writeTimes = {20000, 20000, 20000, 9000},
                              .clockScheme = ClockScheme::Tiny12,
                              .lockInSecondByte = true,
                              .spienWritable = true};
constexpr Programming kTiny15{.flashWriting = FlashWriting::ByteWise,
                              .busyPoll = false,
                              .writeTimes = {4100, 8200, 8200, 9000},
                              .clockScheme = ClockScheme::Tiny15,
                              .lockInSecondByte = true,
                              .spienWritable = true};
constexpr Programming kTiny13{
    FlashWriting::Paged, true, {4500, 4000, 9000, 4500}, ClockScheme::Tiny13};
constexpr Programming kTiny25{
    FlashWriting::Paged, true, {4500, 4500, 9000, 9000}, ClockScheme::Tiny25};
constexpr Programming kTiny24{
    FlashWriting::Paged, true, {4500, 4500, 9000, 9000}, ClockScheme::Tiny24};
constexpr Programming kTiny2313{
    FlashWriting::Paged, true, {4500, 4500, 9000, 9000}, ClockScheme::Tiny2313};
constexpr Programming kTiny26{
    FlashWriting::Paged, false, {4500, 9000, 9000, 9000}, ClockScheme::Tiny26, true};
constexpr Programming kMega8{
    FlashWriting::Paged, false, {4500, 9000, 10000, 4500}, ClockScheme::OldMega};
constexpr Programming kMega8515{
    FlashWriting::Paged, false, {4500, 9000, 9000, 4500}, ClockScheme::OldMega};
constexpr Programming kMega16{
    FlashWriting::Paged, false, {4500, 9000, 9000, 9000}, ClockScheme::OldMega};
constexpr Programming kMega48{
    FlashWriting::Paged, true, {4500, 3600, 45000, 4500}, ClockScheme::Mega48};
constexpr Programming kMega88{
    FlashWriting::Paged, true, {4500, 3600, 9000, 4500}, ClockScheme::Mega48};
constexpr Programming kMega162{
    FlashWriting::Paged, true, {4500, 9000, 9000, 16000}, ClockScheme::Mega162};
constexpr Programming kMega164{
    FlashWriting::Paged, true, {4500, 9000, 55000, 9000}, ClockScheme::Mega48};
constexpr Programming kMega165{
    FlashWriting::Paged, true, {4500, 3600, 9000, 4500}, ClockScheme::Mega165};
constexpr Programming kMega325{
    FlashWriting::Paged, true, {4500, 9000, 9000, 9000}, ClockScheme::Mega165};
constexpr Programming kMega640{
    FlashWriting::Paged, true, {4500, 9000, 9000, 9000}, ClockScheme::Mega48};
constexpr Programming kTiny261{
    FlashWriting::Paged, true, {4500, 4000, 4000, 4500}, ClockScheme::Tiny261};
constexpr Programming kTiny88{
    FlashWriting::Paged, true, {4500, 3600, 15000, 4500}, ClockScheme::Tiny88};
constexpr Programming kTiny167{
    FlashWriting::Paged, true, {4500, 4500, 15000, 9000}, ClockScheme::Tiny167};
constexpr Programming kTiny841{
    FlashWriting::Paged, true, {4500, 4500, 9000, 9000}, ClockScheme::Tiny841};
constexpr Programming kTiny828{
    FlashWriting::Paged, true, {4500, 3600, 15000, 4500}, ClockScheme::Tiny828};
constexpr Programming kTiny43{
    FlashWriting::Paged, true, {4500, 4500, 4000, 4500}, ClockScheme::Tiny24};
// The PB parts' erase takes 10.5 ms.
constexpr Programming kMegaPB{
    FlashWriting::Paged, true, {4500, 3600, 10500, 4500}, ClockScheme::Mega48};
constexpr Programming kMega1284{
    FlashWriting::Paged, true, {4500, 9000, 55000, 9000}, ClockScheme::Mega48};
constexpr Programming kMega169{
    FlashWriting::Paged, true, {4500, 9000, 9000, 4500}, ClockScheme::Mega165};
constexpr Programming kUsb{FlashWriting::Paged, true, {4500, 9000, 9000, 9000}, ClockScheme::Usb};
constexpr Programming kCan{
    FlashWriting::Paged, true, {4500, 9000, 9000, 9000}, ClockScheme::Mega162};
constexpr Programming kPwm{FlashWriting::Paged, true, {4500, 9000, 9000, 9000}, ClockScheme::Pwm};
constexpr Programming kMegaM1{
    FlashWriting::Paged, true, {4500, 3600, 9000, 4500}, ClockScheme::Pwm};
// The reference waits far longer than the data sheet's times; the busy poll ends each
// wait as soon as the chip is done.
constexpr Programming kRf{FlashWriting::Paged, true, {50000, 13000, 55000, 9000}, ClockScheme::Rf};
// Flash beyond 128 KB: the bank of each address goes ahead in Load Extended Address.
constexpr Programming kMega2560{.flashWriting = FlashWriting::Paged,
                                .busyPoll = true,
                                .writeTimes = {4500, 9000, 9000, 9000},
                                .clockScheme = ClockScheme::Mega48,
                                .flashAddressing = FlashAddressing::ExtendedByte};
constexpr Programming kMega256Rfr2{.flashWriting = FlashWriting::Paged,
                                   .busyPoll = true,
                                   .writeTimes = {4500, 13000, 18500, 9000},
                                   .clockScheme = ClockScheme::Rf,
                                   .flashAddressing = FlashAddressing::ExtendedByte};

// Each entry: name, signature,
//   {FlashSize, FlashPageWords, FlashPages, EEPSize, EEPPageSize, EEPPages, CalCount},
//   {LF, HF, EF default texts}, LF, HF, EF and LB layouts, {pinned boxes in the order set},
//   the family's programming facts.
// clang-format off
constexpr std::array kDevices{
    Device("ATTiny12",   {0x1E, 0x90, 0x05}, {  1024,  16,  32,   64, 4,  16, 1},
           {"52", "FF", "FF"}, kLfA, kHfA, kEfA, kLbA, {}, kTiny12,
           {"ATtiny12"}),
    Device("ATTiny15L",  {0x1E, 0x90, 0x06}, {  1024,  16,  32,   64, 4,  16, 1},
           {"50", "FF", "FF"}, kLfC, kHfA, kEfA, kLbA, {kLF2, kLF3}, kTiny15,
           {"ATtiny15", "ATtiny15L"}),
    Device("ATTiny13",   {0x1E, 0x90, 0x07}, {  1024,  16,  32,   64, 4,  16, 2},
           {"6A", "FF", "FF"}, kLfB, kHfB, kEfA, kLbB, {kLF7}, kTiny13,
           {"ATtiny13", "ATtiny13A"}),
    Device("ATTiny25",   {0x1E, 0x91, 0x08}, {  2048,  16,  64,  128, 4,  32, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25,
           {"ATtiny25"}),
    Device("ATTiny26",   {0x1E, 0x91, 0x09}, {  2048,  16,  64,  128, 4,  32, 4},
           {"E1", "F7", "FF"}, kLfE, kHfE, kEfA, kLbB, {kHF3}, kTiny26,
           {"ATtiny26"}),
    Device("ATTiny2313", {0x1E, 0x91, 0x0A}, {  2048,  16,  64,  128, 4,  32, 2},
           {"64", "DF", "FF"}, kLfD, kHfC, kEfB, kLbB, {kHF5}, kTiny2313,
           {"ATtiny2313", "ATtiny2313A"}),
    Device("ATTiny24",   {0x1E, 0x91, 0x0B}, {  2048,  16,  64,  128, 4,  32, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24,
           {"ATtiny24", "ATtiny24A"}),
    Device("ATMega48",   {0x1E, 0x92, 0x05}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kMega48,
           {"ATmega48", "ATmega48A"}),
    Device("ATTiny45",   {0x1E, 0x92, 0x06}, {  4096,  32,  64,  256, 4,  64, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25,
           {"ATtiny45"}),
    Device("ATTiny44",   {0x1E, 0x92, 0x07}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24,
           {"ATtiny44", "ATtiny44A"}),
    Device("ATMega8515", {0x1E, 0x93, 0x06}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfF, kEfA, kLbC, {kHF5}, kMega8515,
           {"ATmega8515"}),
    Device("ATMega8",    {0x1E, 0x93, 0x07}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfH, kEfA, kLbC, {kHF5}, kMega8,
           {"ATmega8", "ATmega8A"}),
    Device("ATMega8535", {0x1E, 0x93, 0x08}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfG, kEfA, kLbC, {kHF5}, kMega8515,
           {"ATmega8535"}),
    Device("ATMega88",   {0x1E, 0x93, 0x0A}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88,
           {"ATmega88", "ATmega88A"}),
    Device("ATTiny85",   {0x1E, 0x93, 0x0B}, {  8192,  32, 128,  512, 4, 128, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25,
           {"ATtiny85"}),
    Device("ATTiny84",   {0x1E, 0x93, 0x0C}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24,
           {"ATtiny84", "ATtiny84A"}),
    Device("ATMega16",   {0x1E, 0x94, 0x03}, { 16384,  64, 128,  512, 4, 128, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}, kMega16,
           {"ATmega16", "ATmega16A"}),
    Device("ATMega162",  {0x1E, 0x94, 0x04}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfE, kLbC, {kHF5}, kMega162,
           {"ATmega162"}),
    Device("ATMega168",  {0x1E, 0x94, 0x06}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88,
           {"ATmega168", "ATmega168A"}),
    Device("ATMega165",  {0x1E, 0x94, 0x07}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfG, kLbC, {kHF5}, kMega165,
           {"ATmega165P", "ATmega165PA"}),
    Device("ATMega164",  {0x1E, 0x94, 0x0A}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega164P", "ATmega164PA"}),
    Device("ATMega32",   {0x1E, 0x95, 0x02}, { 32768,  64, 256, 1024, 4, 256, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}, kMega8515,
           {"ATmega32", "ATmega32A"}),
    Device("ATMega325",  {0x1E, 0x95, 0x05}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega325", "ATmega325A"}),
    Device("ATMega3250", {0x1E, 0x95, 0x06}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega3250", "ATmega3250A"}),
    Device("ATMega324",  {0x1E, 0x95, 0x08}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega324P"}),
    Device("ATMega328P", {0x1E, 0x95, 0x0F}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}, kMega88,
           {"ATmega328P"}),
    Device("ATMega328",  {0x1E, 0x95, 0x14}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}, kMega88,
           {"ATmega328"}),
    Device("ATMega64",   {0x1E, 0x96, 0x02}, { 65536, 128, 256, 2048, 8, 256, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}, kMega16,
           {"ATmega64", "ATmega64A"}),
    Device("ATMega645",  {0x1E, 0x96, 0x05}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega645", "ATmega645A"}),
    Device("ATMega6450", {0x1E, 0x96, 0x06}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega6450", "ATmega6450A"}),
    Device("ATMega640",  {0x1E, 0x96, 0x08}, { 65536, 128, 256, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640,
           {"ATmega640"}),
    Device("ATMega644",  {0x1E, 0x96, 0x0A}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega644P", "ATmega644PA"}),
    Device("ATMega128",  {0x1E, 0x97, 0x02}, {131072, 128, 512, 4096, 8, 512, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}, kMega16,
           {"ATmega128", "ATmega128A"}),
    Device("ATMega1280", {0x1E, 0x97, 0x03}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640,
           {"ATmega1280"}),
    Device("ATMega1281", {0x1E, 0x97, 0x04}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640,
           {"ATmega1281"}),

    // The parts added to the seed's 35, family by family.
    Device("ATTiny261",  {0x1E, 0x91, 0x0C}, {  2048,  16,  64,  128, 4,  32, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny261,
           {"ATtiny261", "ATtiny261A"}),
    Device("ATTiny461",  {0x1E, 0x92, 0x08}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny261,
           {"ATtiny461", "ATtiny461A"}),
    Device("ATTiny861",  {0x1E, 0x93, 0x0D}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny261,
           {"ATtiny861", "ATtiny861A"}),
    Device("ATTiny4313", {0x1E, 0x92, 0x0D}, {  4096,  32,  64,  256, 4,  64, 2},
           {"64", "DF", "FF"}, kLfD, kHfC, kEfB, kLbB, {kHF5}, kTiny2313,
           {"ATtiny4313"}),
    Device("ATTiny48",   {0x1E, 0x92, 0x09}, {  4096,  32,  64,   64, 4,  16, 1},
           {"6E", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny88,
           {"ATtiny48"}),
    Device("ATTiny88",   {0x1E, 0x93, 0x11}, {  8192,  32, 128,   64, 4,  16, 1},
           {"6E", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny88,
           {"ATtiny88"}),
    Device("ATTiny87",   {0x1E, 0x93, 0x87}, {  8192,  64,  64,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny167,
           {"ATtiny87"}),
    Device("ATTiny167",  {0x1E, 0x94, 0x87}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny167,
           {"ATtiny167"}),
    Device("ATTiny441",  {0x1E, 0x92, 0x15}, {  4096,   8, 256,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfG, kHfD, kEfN, kLbB, {kHF5}, kTiny841,
           {"ATtiny441"}),
    Device("ATTiny841",  {0x1E, 0x93, 0x15}, {  8192,   8, 512,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfG, kHfD, kEfN, kLbB, {kHF5}, kTiny841,
           {"ATtiny841"}),
    Device("ATTiny828",  {0x1E, 0x93, 0x14}, {  8192,  32, 128,  256, 4,  64, 1},
           {"6E", "DF", "FF"}, kLfH, kHfD, kEfP, kLbC, {kHF5}, kTiny828,
           {"ATtiny828", "ATtiny828R"}),
    Device("ATTiny1634", {0x1E, 0x94, 0x12}, { 16384,  16, 512,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfG, kHfD, kEfO, kLbB, {kHF5}, kTiny841,
           {"ATtiny1634", "ATtiny1634R"}),
    Device("ATTiny43U",  {0x1E, 0x92, 0x0C}, {  4096,  32,  64,   64, 4,  16, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny43,
           {"ATtiny43U"}),

    Device("ATMega48P",  {0x1E, 0x92, 0x0A}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kMega48,
           {"ATmega48P", "ATmega48PA"}),
    Device("ATMega48PB", {0x1E, 0x92, 0x10}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kMegaPB,
           {"ATmega48PB"}),
    Device("ATMega88P",  {0x1E, 0x93, 0x0F}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88,
           {"ATmega88P", "ATmega88PA"}),
    Device("ATMega88PB", {0x1E, 0x93, 0x16}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMegaPB,
           {"ATmega88PB"}),
    Device("ATMega168P", {0x1E, 0x94, 0x0B}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88,
           {"ATmega168P", "ATmega168PA"}),
    Device("ATMega168PB", {0x1E, 0x94, 0x15}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMegaPB,
           {"ATmega168PB"}),
    Device("ATMega328PB", {0x1E, 0x95, 0x16}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "F7"}, kLfD, kHfK, kEfI, kLbC, {kHF5}, kMegaPB,
           {"ATmega328PB"}),

    Device("ATMega164A", {0x1E, 0x94, 0x0F}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega164A"}),
    Device("ATMega324A", {0x1E, 0x95, 0x15}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega324A"}),
    Device("ATMega324PA", {0x1E, 0x95, 0x11}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega324PA"}),
    Device("ATMega324PB", {0x1E, 0x95, 0x17}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "F7"}, kLfD, kHfL, kEfI, kLbC, {kHF5}, kMega164,
           {"ATmega324PB"}),
    Device("ATMega644A", {0x1E, 0x96, 0x09}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega164,
           {"ATmega644", "ATmega644A"}),
    Device("ATMega1284", {0x1E, 0x97, 0x06}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega1284,
           {"ATmega1284"}),
    Device("ATMega1284P", {0x1E, 0x97, 0x05}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega1284,
           {"ATmega1284P"}),

    Device("ATMega165A", {0x1E, 0x94, 0x10}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfJ, kLbC, {kHF5}, kMega165,
           {"ATmega165", "ATmega165A"}),
    Device("ATMega169",  {0x1E, 0x94, 0x05}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfQ, kLbC, {kHF5}, kMega169,
           {"ATmega169", "ATmega169P", "ATmega169PA"}),
    Device("ATMega169A", {0x1E, 0x94, 0x11}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfJ, kLbC, {kHF5}, kMega169,
           {"ATmega169A"}),
    Device("ATMega325P", {0x1E, 0x95, 0x0D}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega325P", "ATmega325PA"}),
    Device("ATMega3250P", {0x1E, 0x95, 0x0E}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega3250P", "ATmega3250PA"}),
    Device("ATMega329",  {0x1E, 0x95, 0x03}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega329", "ATmega329A"}),
    Device("ATMega329P", {0x1E, 0x95, 0x0B}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega329P", "ATmega329PA"}),
    Device("ATMega3290", {0x1E, 0x95, 0x04}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega3290", "ATmega3290A"}),
    Device("ATMega3290P", {0x1E, 0x95, 0x0C}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega3290P", "ATmega3290PA"}),
    Device("ATMega645P", {0x1E, 0x96, 0x0D}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega645P"}),
    Device("ATMega6450P", {0x1E, 0x96, 0x0E}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega6450P"}),
    Device("ATMega649",  {0x1E, 0x96, 0x03}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega649", "ATmega649A"}),
    Device("ATMega649P", {0x1E, 0x96, 0x0B}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega649P"}),
    Device("ATMega6490", {0x1E, 0x96, 0x04}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega6490", "ATmega6490A"}),
    Device("ATMega6490P", {0x1E, 0x96, 0x0C}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfH, kLbC, {kHF5}, kMega325,
           {"ATmega6490P"}),

    Device("ATMega16U4", {0x1E, 0x94, 0x88}, { 16384,  64, 128,  512, 4, 128, 1},
           {"5E", "99", "F3"}, kLfD, kHfL, kEfK, kLbC, {kHF5}, kUsb,
           {"ATmega16U4"}),
    Device("ATMega32U4", {0x1E, 0x95, 0x87}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"5E", "99", "F3"}, kLfD, kHfL, kEfK, kLbC, {kHF5}, kUsb,
           {"ATmega32U4"}),
    Device("ATMega8U2",  {0x1E, 0x93, 0x89}, {  8192,  64,  64,  512, 4, 128, 1},
           {"5E", "D9", "F4"}, kLfD, kHfM, kEfK, kLbC, {kHF5}, kUsb,
           {"ATmega8U2"}),
    Device("ATMega16U2", {0x1E, 0x94, 0x89}, { 16384,  64, 128,  512, 4, 128, 1},
           {"5E", "D9", "F4"}, kLfD, kHfM, kEfK, kLbC, {kHF5}, kUsb,
           {"ATmega16U2"}),
    Device("ATMega32U2", {0x1E, 0x95, 0x8A}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"5E", "D9", "F4"}, kLfD, kHfM, kEfK, kLbC, {kHF5}, kUsb,
           {"ATmega32U2"}),
    Device("AT90USB82",  {0x1E, 0x93, 0x82}, {  8192,  64,  64,  512, 4, 128, 1},
           {"5E", "D9", "F4"}, kLfD, kHfM, kEfK, kLbC, {kHF5}, kUsb,
           {"AT90USB82"}),
    Device("AT90USB162", {0x1E, 0x94, 0x82}, { 16384,  64, 128,  512, 4, 128, 1},
           {"5E", "D9", "F4"}, kLfD, kHfM, kEfK, kLbC, {kHF5}, kUsb,
           {"AT90USB162"}),
    Device("AT90USB646", {0x1E, 0x96, 0x82}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"5E", "99", "F3"}, kLfD, kHfL, kEfK, kLbC, {kHF5}, kUsb,
           {"AT90USB646", "AT90USB647"}),
    Device("AT90USB1286", {0x1E, 0x97, 0x82}, {131072, 128, 512, 4096, 8, 512, 1},
           {"5E", "99", "F3"}, kLfD, kHfL, kEfK, kLbC, {kHF5}, kUsb,
           {"AT90USB1286", "AT90USB1287"}),

    Device("AT90CAN32",  {0x1E, 0x95, 0x81}, { 32768, 128, 128, 1024, 8, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfJ, kLbC, {kHF5}, kCan,
           {"AT90CAN32"}),
    Device("AT90CAN64",  {0x1E, 0x96, 0x81}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfJ, kLbC, {kHF5}, kCan,
           {"AT90CAN64"}),
    Device("AT90CAN128", {0x1E, 0x97, 0x81}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfJ, kLbC, {kHF5}, kCan,
           {"AT90CAN128"}),

    Device("AT90PWM2",   {0x1E, 0x93, 0x81}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfL, kLbC, {kHF5}, kPwm,
           {"AT90PWM2", "AT90PWM3"}),
    Device("AT90PWM2B",  {0x1E, 0x93, 0x83}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfL, kLbC, {kHF5}, kPwm,
           {"AT90PWM2B", "AT90PWM3B"}),
    Device("AT90PWM216", {0x1E, 0x94, 0x83}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfL, kLbC, {kHF5}, kPwm,
           {"AT90PWM216", "AT90PWM316"}),
    Device("ATMega32M1", {0x1E, 0x95, 0x84}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "F9"}, kLfD, kHfK, kEfM, kLbC, {kHF5}, kMegaM1,
           {"ATmega32M1"}),
    Device("ATMega64M1", {0x1E, 0x96, 0x84}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "D9", "F9"}, kLfD, kHfK, kEfM, kLbC, {kHF5}, kMegaM1,
           {"ATmega64M1"}),

    Device("ATMega128RFA1", {0x1E, 0xA7, 0x01}, {131072, 128, 512, 4096, 8, 512, 1},
           {"42", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kRf,
           {"ATmega128RFA1"}),
    Device("ATMega64RFR2", {0x1E, 0xA6, 0x02}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kRf,
           {"ATmega64RFR2"}),
    Device("ATMega644RFR2", {0x1E, 0xA6, 0x03}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kRf,
           {"ATmega644RFR2"}),
    Device("ATMega128RFR2", {0x1E, 0xA7, 0x02}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kRf,
           {"ATmega128RFR2"}),
    Device("ATMega1284RFR2", {0x1E, 0xA7, 0x03}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kRf,
           {"ATmega1284RFR2"}),

    // ---- Flash beyond 128 KB (Load Extended Address): keep these four together, last. ----
    Device("ATMega2560",     {0x1E, 0x98, 0x01}, {262144, 128, 1024, 4096, 8,  512, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega2560,
           {"ATmega2560"}),
    Device("ATMega2561",     {0x1E, 0x98, 0x02}, {262144, 128, 1024, 4096, 8,  512, 1},
           {"62", "99", "FF"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega2560,
           {"ATmega2561"}),
    Device("ATMega256RFR2",  {0x1E, 0xA8, 0x02}, {262144, 128, 1024, 8192, 8, 1024, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega256Rfr2,
           {"ATmega256RFR2"}),
    Device("ATMega2564RFR2", {0x1E, 0xA8, 0x03}, {262144, 128, 1024, 8192, 8, 1024, 1},
           {"62", "99", "FE"}, kLfD, kHfL, kEfF, kLbC, {kHF5}, kMega256Rfr2,
           {"ATmega2564RFR2"}),
    // ---- End of the flash beyond 128 KB. ----
};
// clang-format on
// The seed's 35 come first, in their order, so that what names them by index keeps meaning them.
static_assert(kDevices.size() >= 35);

constexpr std::array<std::string_view, 35> kManualNames{
    "ATMega128",  "ATMega1280", "ATMega1281", "ATMega16",  "ATMega162",  "ATMega164",  "ATMega165",
    "ATMega168",  "ATMega32",   "ATMega324",  "ATMega325", "ATMega3250", "ATMega328",  "ATMega328P",
    "ATMega48",   "ATMega64",   "ATMega640",  "ATMega644", "ATMega645",  "ATMega6450", "ATMega8",
    "ATMega8515", "ATMega8535", "ATMega88",   "ATTiny12",  "ATTiny13",   "ATTiny15L",  "ATTiny2313",
    "ATTiny24",   "ATTiny25",   "ATTiny26",   "ATTiny44",  "ATTiny45",   "ATTiny84",   "ATTiny85",
};

}  // namespace

std::span<const DeviceEntry> DeviceTable() {
  return kDevices;
}

std::span<const std::string_view> ManualDeviceNames() {
  return kManualNames;
}

}  // namespace quintarel
