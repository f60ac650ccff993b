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
                             std::initializer_list<BitBox> pinned, const Programming& facts) {
  DeviceEntry entry{};
  entry.name = name;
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
// Flash beyond 128 KB: the bank of each address goes ahead in Load Extended Address.
constexpr Programming kMega2560{.flashWriting = FlashWriting::Paged,
                                .busyPoll = true,
                                .writeTimes = {4500, 9000, 9000, 9000},
                                .clockScheme = ClockScheme::Mega48,
                                .flashAddressing = FlashAddressing::ExtendedByte};
constexpr Programming kMega256Rfr2{.flashWriting = FlashWriting::Paged,
                                   .busyPoll = true,
                                   .writeTimes = {4500, 13000, 18500, 9000},
                                   .clockScheme = ClockScheme::MegaRfr2,
                                   .flashAddressing = FlashAddressing::ExtendedByte};

// Each entry: name, signature,
//   {FlashSize, FlashPageWords, FlashPages, EEPSize, EEPPageSize, EEPPages, CalCount},
//   {LF, HF, EF default texts}, LF, HF, EF and LB layouts, {pinned boxes in the order set},
//   the family's programming facts.
// clang-format off
constexpr std::array kDevices{
    Device("ATTiny12",   {0x1E, 0x90, 0x05}, {  1024,  16,  32,   64, 4,  16, 1},
           {"52", "FF", "FF"}, kLfA, kHfA, kEfA, kLbA, {}, kTiny12),
    Device("ATTiny15L",  {0x1E, 0x90, 0x06}, {  1024,  16,  32,   64, 4,  16, 1},
           {"50", "FF", "FF"}, kLfC, kHfA, kEfA, kLbA, {kLF2, kLF3}, kTiny15),
    Device("ATTiny13",   {0x1E, 0x90, 0x07}, {  1024,  16,  32,   64, 4,  16, 2},
           {"6A", "FF", "FF"}, kLfB, kHfB, kEfA, kLbB, {kLF7}, kTiny13),
    Device("ATTiny25",   {0x1E, 0x91, 0x08}, {  2048,  16,  64,  128, 4,  32, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25),
    Device("ATTiny26",   {0x1E, 0x91, 0x09}, {  2048,  16,  64,  128, 4,  32, 4},
           {"E1", "F7", "FF"}, kLfE, kHfE, kEfA, kLbB, {kHF3}, kTiny26),
    Device("ATTiny2313", {0x1E, 0x91, 0x0A}, {  2048,  16,  64,  128, 4,  32, 2},
           {"64", "DF", "FF"}, kLfD, kHfC, kEfB, kLbB, {kHF5}, kTiny2313),
    Device("ATTiny24",   {0x1E, 0x91, 0x0B}, {  2048,  16,  64,  128, 4,  32, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24),
    Device("ATMega48",   {0x1E, 0x92, 0x05}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kMega48),
    Device("ATTiny45",   {0x1E, 0x92, 0x06}, {  4096,  32,  64,  256, 4,  64, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25),
    Device("ATTiny44",   {0x1E, 0x92, 0x07}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24),
    Device("ATMega8515", {0x1E, 0x93, 0x06}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfF, kEfA, kLbC, {kHF5}, kMega8515),
    Device("ATMega8",    {0x1E, 0x93, 0x07}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfH, kEfA, kLbC, {kHF5}, kMega8),
    Device("ATMega8535", {0x1E, 0x93, 0x08}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfG, kEfA, kLbC, {kHF5}, kMega8515),
    Device("ATMega88",   {0x1E, 0x93, 0x0A}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88),
    Device("ATTiny85",   {0x1E, 0x93, 0x0B}, {  8192,  32, 128,  512, 4, 128, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny25),
    Device("ATTiny84",   {0x1E, 0x93, 0x0C}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}, kTiny24),
    Device("ATMega16",   {0x1E, 0x94, 0x03}, { 16384,  64, 128,  512, 4, 128, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}, kMega16),
    Device("ATMega162",  {0x1E, 0x94, 0x04}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfE, kLbC, {kHF5}, kMega162),
    Device("ATMega168",  {0x1E, 0x94, 0x06}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}, kMega88),
    Device("ATMega165",  {0x1E, 0x94, 0x07}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfG, kLbC, {kHF5}, kMega165),
    Device("ATMega164",  {0x1E, 0x94, 0x0A}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164),
    Device("ATMega32",   {0x1E, 0x95, 0x02}, { 32768,  64, 256, 1024, 4, 256, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}, kMega8515),
    Device("ATMega325",  {0x1E, 0x95, 0x05}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325),
    Device("ATMega3250", {0x1E, 0x95, 0x06}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325),
    Device("ATMega324",  {0x1E, 0x95, 0x08}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164),
    Device("ATMega328P", {0x1E, 0x95, 0x0F}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}, kMega88),
    Device("ATMega328",  {0x1E, 0x95, 0x14}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}, kMega88),
    Device("ATMega64",   {0x1E, 0x96, 0x02}, { 65536, 128, 256, 2048, 8, 256, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}, kMega16),
    Device("ATMega645",  {0x1E, 0x96, 0x05}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325),
    Device("ATMega6450", {0x1E, 0x96, 0x06}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}, kMega325),
    Device("ATMega640",  {0x1E, 0x96, 0x08}, { 65536, 128, 256, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640),
    Device("ATMega644",  {0x1E, 0x96, 0x0A}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega164),
    Device("ATMega128",  {0x1E, 0x97, 0x02}, {131072, 128, 512, 4096, 8, 512, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}, kMega16),
    Device("ATMega1280", {0x1E, 0x97, 0x03}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640),
    Device("ATMega1281", {0x1E, 0x97, 0x04}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega640),

    // ---- Flash beyond 128 KB (Load Extended Address): keep these four together, last. ----
    Device("ATMega2560",     {0x1E, 0x98, 0x01}, {262144, 128, 1024, 4096, 8,  512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega2560),
    Device("ATMega2561",     {0x1E, 0x98, 0x02}, {262144, 128, 1024, 4096, 8,  512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega2560),
    Device("ATMega256RFR2",  {0x1E, 0xA8, 0x02}, {262144, 128, 1024, 8192, 8, 1024, 1},
           {"62", "99", "FE"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega256Rfr2),
    Device("ATMega2564RFR2", {0x1E, 0xA8, 0x03}, {262144, 128, 1024, 8192, 8, 1024, 1},
           {"62", "99", "FE"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}, kMega256Rfr2),
    // ---- End of the flash beyond 128 KB. ----
};
// clang-format on
static_assert(kDevices.size() == 39);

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
