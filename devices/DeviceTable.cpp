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

// The high and extended fuse layouts also decide whether their byte's edit is enabled; the low
// fuse and lock byte edits always are.
struct FuseLayout {
  ByteLayout bits;
  bool editEnabled;
};

// Captions bit 7 first, four to a line; the last value of a fuse layout is its edit's
// enabled state.
// clang-format off
constexpr ByteLayout kLfA{Bits({"BODLEVEL",   "BODEN",  Pin("SPIEN"), "RSTDISBL",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"})};
constexpr ByteLayout kLfB{Bits({Pin("SPIEN"), "EESAVE", "WDTON",      "CKDIV8",
                                "SUT1",       "SUT0",   "CKSEL1",     "CKSEL0"})};
constexpr ByteLayout kLfC{Bits({"BODLEVEL",   "BODEN",  Pin("SPIEN"), "RSTDISBL",
                                "",           "",       "CKSEL1",     "CKSEL0"})};
constexpr ByteLayout kLfD{Bits({"CKDIV8",     "CKOUT",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"})};
constexpr ByteLayout kLfE{Bits({"PLLCK",      "CKOPT",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"})};
constexpr ByteLayout kLfF{Bits({"BODLEVEL",   "BODEN",  "SUT1",       "SUT0",
                                "CKSEL3",     "CKSEL2", "CKSEL1",     "CKSEL0"})};

constexpr FuseLayout kHfA{Bits({"",           "",          "",           "",
                                "",           "",          "",           ""}), false};
constexpr FuseLayout kHfB{Bits({"",           "",          "",           "SELFPRGEN",
                                "DWEN",       "BODLEVEL1", "BODLEVEL0",  "RSTDISBL"}), true};
constexpr FuseLayout kHfC{Bits({"DWEN",       "EESAVE",    Pin("SPIEN"), "WDTON",
                                "BODLEVEL2",  "BODLEVEL1", "BODLEVEL0",  "RSTDISBL"}), true};
constexpr FuseLayout kHfD{Bits({"RSTDISBL",   "DWEN",      Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BODLEVEL2", "BODLEVEL1",  "BODLEVEL0"}), true};
constexpr FuseLayout kHfE{Bits({"",           "",          "",           "RSTDISBL",
                                Pin("SPIEN"), "EESAVE",    "BODLEVEL",   "BODEN"}), true};
constexpr FuseLayout kHfF{Bits({"S8515C",     "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};
constexpr FuseLayout kHfG{Bits({"S8535C",     "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};
constexpr FuseLayout kHfH{Bits({"RSTDISBL",   "WDTON",     Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};
constexpr FuseLayout kHfI{Bits({"OCDEN",      "JTAGEN",    Pin("SPIEN"), "CKOPT",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};
constexpr FuseLayout kHfJ{Bits({"ODCEN",      "JTAGEN",    Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};
constexpr FuseLayout kHfK{Bits({"RSTDISBL",   "DWEN",      Pin("SPIEN"), "WDTON",
                                "EESAVE",     "BOOTSZ1",   "BOOTSZ0",    "BOOTRST"}), true};

constexpr FuseLayout kEfA{Bits({"",          "",          "",          "",
                                "",          "",          "",          ""}), false};
constexpr FuseLayout kEfB{Bits({"",          "",          "",          "",
                                "",          "",          "",          "SELFPRGEN"}), true};
constexpr FuseLayout kEfC{Bits({"",          "",          "",          "",
                                "",          "",          "M103C",     "WDTON"}), true};
constexpr FuseLayout kEfD{Bits({"",          "",          "",          "",
                                "",          "BOOTSZ1",   "BOOTSZ0",   "BOOTRST"}), true};
constexpr FuseLayout kEfE{Bits({"",          "",          "",          "M161C",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", ""}), true};
constexpr FuseLayout kEfF{Bits({"",          "",          "",          "",
                                "",          "BODLEVEL2", "BODLEVEL1", "BODLEVEL0"}), true};
constexpr FuseLayout kEfG{Bits({"",          "",          "",          "",
                                "BODLEVEL2", "BODLEVEL1", "BODLEVEL0", "RESERVED"}), true};
constexpr FuseLayout kEfH{Bits({"",          "",          "",          "",
                                "",          "BODLEVEL1", "BODLEVEL0", "RSTDISBL"}), true};

constexpr ByteLayout kLbA{Bits({"",              "",              "",              "",
                                "",              "LOCKBIT2",      "LOCKBIT1",      ""})};
constexpr ByteLayout kLbB{Bits({"",              "",              "",              "",
                                "",              "",              "LOCKBIT2",      "LOCKBIT1"})};
constexpr ByteLayout kLbC{Bits({"",              "",              "BOOTLOCKBIT12", "BOOTLOCKBIT11",
                                "BOOTLOCKBIT02", "BOOTLOCKBIT01", "LOCKBIT2",      "LOCKBIT1"})};
// clang-format on

constexpr BitBox kLF2{ConfigByte::LF, 2};
constexpr BitBox kLF3{ConfigByte::LF, 3};
constexpr BitBox kLF5{ConfigByte::LF, 5};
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

constexpr DeviceEntry Device(std::string_view name, std::array<std::uint8_t, 3> signature,
                             Geometry geometry, Defaults defaults, const ByteLayout& lf,
                             const FuseLayout& hf, const FuseLayout& ef, const ByteLayout& lb,
                             std::initializer_list<BitBox> pinned) {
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
  entry.lf = lf;
  entry.hf = hf.bits;
  entry.ef = ef.bits;
  entry.lb = lb;
  entry.hfEditEnabled = hf.editEnabled;
  entry.efEditEnabled = ef.editEnabled;
  std::copy(pinned.begin(), pinned.end(), entry.pinned.begin());
  entry.pinnedCount = int(pinned.size());
  return entry;
}

// Each entry: name, signature,
//   {FlashSize, FlashPageWords, FlashPages, EEPSize, EEPPageSize, EEPPages, CalCount},
//   {LF, HF, EF default texts}, LF, HF, EF and LB layouts, {pinned boxes in the order set}.
// clang-format off
constexpr std::array kDevices{
    Device("ATTiny12",   {0x1E, 0x90, 0x05}, {  1024,  16,  32,   64, 4,  16, 1},
           {"52", "FF", "FF"}, kLfA, kHfA, kEfA, kLbA, {kLF5}),
    Device("ATTiny15L",  {0x1E, 0x90, 0x06}, {  1024,  16,  32,   64, 4,  16, 1},
           {"50", "FF", "FF"}, kLfC, kHfA, kEfA, kLbA, {kLF2, kLF3, kLF5}),
    Device("ATTiny13",   {0x1E, 0x90, 0x07}, {  1024,  16,  32,   64, 4,  16, 2},
           {"6A", "FF", "FF"}, kLfB, kHfB, kEfA, kLbB, {kLF7}),
    Device("ATTiny25",   {0x1E, 0x91, 0x08}, {  2048,  16,  64,  128, 4,  32, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATTiny26",   {0x1E, 0x91, 0x09}, {  2048,  16,  64,  128, 4,  32, 4},
           {"E1", "F7", "FF"}, kLfE, kHfE, kEfA, kLbB, {kHF3}),
    Device("ATTiny2313", {0x1E, 0x91, 0x0A}, {  2048,  16,  64,  128, 4,  32, 2},
           {"64", "DF", "FF"}, kLfD, kHfC, kEfB, kLbB, {kHF5}),
    Device("ATTiny24",   {0x1E, 0x91, 0x0B}, {  2048,  16,  64,  128, 4,  32, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATMega48",   {0x1E, 0x92, 0x05}, {  4096,  32,  64,  256, 4,  64, 1},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATTiny45",   {0x1E, 0x92, 0x06}, {  4096,  32,  64,  256, 4,  64, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATTiny44",   {0x1E, 0x92, 0x07}, {  4096,  32,  64,  256, 4,  64, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATMega8515", {0x1E, 0x93, 0x06}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfF, kEfA, kLbC, {kHF5}),
    Device("ATMega8",    {0x1E, 0x93, 0x07}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfH, kEfA, kLbC, {kHF5}),
    Device("ATMega8535", {0x1E, 0x93, 0x08}, {  8192,  32, 128,  512, 4, 128, 4},
           {"E1", "D9", "FF"}, kLfF, kHfG, kEfA, kLbC, {kHF5}),
    Device("ATMega88",   {0x1E, 0x93, 0x0A}, {  8192,  32, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}),
    Device("ATTiny85",   {0x1E, 0x93, 0x0B}, {  8192,  32, 128,  512, 4, 128, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATTiny84",   {0x1E, 0x93, 0x0C}, {  8192,  32, 128,  512, 4, 128, 2},
           {"62", "DF", "FF"}, kLfD, kHfD, kEfB, kLbB, {kHF5}),
    Device("ATMega16",   {0x1E, 0x94, 0x03}, { 16384,  64, 128,  512, 4, 128, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}),
    Device("ATMega162",  {0x1E, 0x94, 0x04}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfE, kLbC, {kHF5}),
    Device("ATMega168",  {0x1E, 0x94, 0x06}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "DF", "F9"}, kLfD, kHfD, kEfD, kLbC, {kHF5}),
    Device("ATMega165",  {0x1E, 0x94, 0x07}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfG, kLbC, {kHF5}),
    Device("ATMega164",  {0x1E, 0x94, 0x0A}, { 16384,  64, 128,  512, 4, 128, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
    Device("ATMega32",   {0x1E, 0x95, 0x02}, { 32768,  64, 256, 1024, 4, 256, 4},
           {"E1", "99", "FF"}, kLfF, kHfI, kEfA, kLbC, {kHF5}),
    Device("ATMega325",  {0x1E, 0x95, 0x05}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}),
    Device("ATMega3250", {0x1E, 0x95, 0x06}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}),
    Device("ATMega324",  {0x1E, 0x95, 0x08}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
    Device("ATMega328P", {0x1E, 0x95, 0x0F}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}),
    Device("ATMega328",  {0x1E, 0x95, 0x14}, { 32768,  64, 256, 1024, 4, 256, 1},
           {"62", "D9", "FF"}, kLfD, kHfK, kEfF, kLbC, {kHF5}),
    Device("ATMega64",   {0x1E, 0x96, 0x02}, { 65536, 128, 256, 2048, 8, 256, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}),
    Device("ATMega645",  {0x1E, 0x96, 0x05}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}),
    Device("ATMega6450", {0x1E, 0x96, 0x06}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfH, kLbC, {kHF5}),
    Device("ATMega640",  {0x1E, 0x96, 0x08}, { 65536, 128, 256, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
    Device("ATMega644",  {0x1E, 0x96, 0x0A}, { 65536, 128, 256, 2048, 8, 256, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
    Device("ATMega128",  {0x1E, 0x97, 0x02}, {131072, 128, 512, 4096, 8, 512, 4},
           {"E1", "99", "FD"}, kLfF, kHfI, kEfC, kLbC, {kHF5}),
    Device("ATMega1280", {0x1E, 0x97, 0x03}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
    Device("ATMega1281", {0x1E, 0x97, 0x04}, {131072, 128, 512, 4096, 8, 512, 1},
           {"62", "99", "FF"}, kLfD, kHfJ, kEfF, kLbC, {kHF5}),
};
// clang-format on
static_assert(kDevices.size() == 35);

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
