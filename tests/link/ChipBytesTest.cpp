// SPDX-License-Identifier: MIT
#include <functional>

#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// The frames after the entry sequence's Programming Enable.
std::vector<Bytes> FramesAfterEntry(LinkFixture& f) {
  std::vector<Bytes> frames = f.SentFrames();
  frames.erase(frames.begin());
  return frames;
}

TEST(ChipBytes, IdentityAndCalibrationReadTheIndexedBytes) {
  LinkFixture f("ATMega8");
  f.OpenPort();
  f.Chip().signature = {0x1E, 0x55, 0xAA};
  f.Chip().calibration = {0x91, 0x92, 0x93, 0x94};
  ASSERT_EQ(ResetAndSync(f.link), kInSync);
  f.programmer.Log().Clear();

  std::array<std::uint8_t, 3> signature{};
  EXPECT_EQ(ReadSignatureBytes(f.link, signature), kDone);
  EXPECT_EQ(signature, (std::array<std::uint8_t, 3>{0x1E, 0x55, 0xAA}));
  std::array<std::uint8_t, 4> calibration{0, 0, 0, 0};
  EXPECT_EQ(ReadCalibration(f.link, 2, calibration), kDone);
  EXPECT_EQ(calibration, (std::array<std::uint8_t, 4>{0x91, 0x92, 0, 0}));

  EXPECT_EQ(f.SentFrames(), (std::vector<Bytes>{{0x30, 0x00, 0x00, 0x00},
                                                {0x30, 0x00, 0x01, 0x00},
                                                {0x30, 0x00, 0x02, 0x00},
                                                {0x38, 0x00, 0x00, 0x00},
                                                {0x38, 0x00, 0x01, 0x00}}));
}

TEST(ChipBytes, FusesAreReadHighLowExtendedWhereTheChipHasThem) {
  LinkFixture f("ATMega8");  // no extended fuse: nothing is sent for it
  f.OpenPort();
  f.Chip().highFuse = 0xD1;
  f.Chip().lowFuse = 0xE2;
  f.Chip().lockByte = 0xFC;

  std::array<std::uint8_t, 3> fuses{};
  EXPECT_EQ(ReadFuseBytes(f.link, f.Entry(), fuses), kDone);
  std::uint8_t lock = 0;
  EXPECT_EQ(ReadLockByte(f.link, f.Entry(), lock), kDone);

  EXPECT_EQ(fuses, (std::array<std::uint8_t, 3>{0xD1, 0xE2, 0xFF}));
  EXPECT_EQ(lock, 0xFC);
  EXPECT_EQ(f.Script(),
            Concat({EntryTry(), {"58 08 00 00", "50 00 00 00"}, EntryTry(), {"58 00 00 00"}}));
}

// The frames of a fuse and lock write by each chip's data sheet, with the waits and polls
// left out: the two oldest tiny parts have one fuse byte and take their lock bits in the
// second byte, as does the ATtiny26; bits a chip lacks go as 1.
TEST(ChipBytes, FuseAndLockWritesSpeakEachChipsOwnInstructions) {
  const struct {
    const char* device;
    Bytes fuses;  // low, high, extended as the editor has them
    std::uint8_t lock;
    std::vector<Bytes> frames;
  } cases[] = {
      {"ATTiny12", {0x52, 0xFF, 0xFF}, 0xF9, {{0xAC, 0xA0, 0x00, 0x52}, {0xAC, 0xF9, 0x00, 0x00}}},
      {"ATTiny15L", {0x50, 0xFF, 0xFF}, 0xFD, {{0xAC, 0xA0, 0x00, 0x5C}, {0xAC, 0xFD, 0x00, 0x00}}},
      {"ATTiny26",
       {0xE1, 0xF7, 0xFF},
       0xFC,
       {{0xAC, 0xA0, 0x00, 0xE1}, {0xAC, 0xA8, 0x00, 0xF7}, {0xAC, 0xFC, 0x00, 0x00}}},
      {"ATTiny13",
       {0x6A, 0xEF, 0x00},
       0x00,
       {{0xAC, 0xA0, 0x00, 0x6A}, {0xAC, 0xA8, 0x00, 0xEF}, {0xAC, 0xE0, 0x00, 0xFC}}},
      {"ATMega8",
       {0xE1, 0xD9, 0xFF},
       0xC0,
       {{0xAC, 0xA0, 0x00, 0xE1}, {0xAC, 0xA8, 0x00, 0xD9}, {0xAC, 0xE0, 0x00, 0xC0}}},
      {"ATMega88",
       {0x62, 0xDF, 0xF9},
       0xFC,
       {{0xAC, 0xA0, 0x00, 0x62},
        {0xAC, 0xA8, 0x00, 0xDF},
        {0xAC, 0xA4, 0x00, 0xF9},
        {0xAC, 0xE0, 0x00, 0xFC}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    LinkFixture f(c.device);
    f.OpenPort();
    const std::array<std::uint8_t, 3> fuses{c.fuses[0], c.fuses[1], c.fuses[2]};
    EXPECT_EQ(WriteFuseBytes(f.link, f.Entry(), fuses), kDone);
    EXPECT_EQ(WriteLockByte(f.link, f.Entry(), c.lock), kDone);

    std::vector<Bytes> writes;
    for (const Bytes& frame : f.SentFrames()) {
      if (frame[0] == 0xAC && frame[1] != 0x53) {
        writes.push_back(frame);
      }
    }
    EXPECT_EQ(writes, c.frames);
  }
}

TEST(ChipBytes, FuseWriteGoesLowHighExtendedThenReadsBack) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  const FuseBytes wanted{.high = 0xDE, .low = 0xE2, .extended = 0xF8};

  FuseBytes readBack;
  EXPECT_EQ(WriteFusesAndReadBack(f.link, f.Entry(), wanted, readBack), kDone);

  EXPECT_EQ(readBack, wanted);
  EXPECT_EQ(f.Chip().lowFuse, 0xE2);
  EXPECT_EQ(f.Chip().highFuse, 0xDE);
  const Lines poll = {"F0 00 00 00", "pause 1"};
  const Lines write = Concat({EntryTry(),
                              {"AC A0 00 E2"},
                              Repeated(poll, 5),
                              {"F0 00 00 00", "AC A8 00 DE"},
                              Repeated(poll, 5),
                              {"F0 00 00 00", "AC A4 00 F8"},
                              Repeated(poll, 5),
                              {"F0 00 00 00"}});
  // The read-back stays in the write's session: no second entry, so no reset.
  const Lines read = {"58 08 00 00", "50 00 00 00", "50 08 00 00"};
  EXPECT_EQ(f.Script(), Concat({write, read}));
}

// A write whose fuses keep the chip from answering after its next reset (RSTDISBL, debugWIRE,
// a crystal the emulated board lacks) still reads back as written, as real chips report the new
// values until that reset; the next session finds no chip.
TEST(ChipBytes, ALockOutFuseWriteReadsBackBeforeTheResetThatLatchesIt) {
  const struct {
    const char* device;
    FuseBytes fuses;
  } cases[] = {
      {"ATMega8", {.high = 0x59, .low = 0xE1, .extended = 0xFF}},   // RSTDISBL
      {"ATMega88", {.high = 0x9F, .low = 0x62, .extended = 0xF9}},  // DWEN
      {"ATMega8", {.high = 0xD9, .low = 0xFF, .extended = 0xFF}},   // an external crystal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    LinkFixture f(c.device);
    f.OpenPort();
    FuseBytes readBack;
    EXPECT_EQ(WriteFusesAndReadBack(f.link, f.Entry(), c.fuses, readBack), kDone);
    EXPECT_TRUE(FusesAgree(f.Entry(), c.fuses, readBack));

    std::array<std::uint8_t, 3> again{};
    EXPECT_EQ(ReadFuseBytes(f.link, f.Entry(), again), kNoAnswer);
  }
}

TEST(ChipBytes, WritesFailWhenTheChipStaysBusyOrATransferFails) {
  const struct {
    const char* name;
    std::function<void(LinkFixture&)> fault;
    std::function<LinkResult(ProgrammerLink&, const DeviceEntry&)> routine;
    LinkResult result;
    std::size_t framesAfterEntry;  // nothing is sent after the failure
  } cases[] = {
      {"fuse write busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l, const DeviceEntry& d) {
         return WriteFuseBytes(l, d, std::array<std::uint8_t, 3>{});
       },
       kTransferFailed, 1 + 11},
      {"fuse write unanswered", [](LinkFixture& f) { f.programmer.Faults().noReplyAtFrame = 2; },
       [](ProgrammerLink& l, const DeviceEntry& d) {
         return WriteFuseBytes(l, d, std::array<std::uint8_t, 3>{});
       },
       kTransferFailed, 1},
      {"lock write busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l, const DeviceEntry& d) { return WriteLockByte(l, d, 0xFC); },
       kTransferFailed, 1 + 11},
      {"erase busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l, const DeviceEntry& d) { return EraseChip(l, d); }, kStillBusy, 1 + 11},
      {"erase answered short", [](LinkFixture& f) { f.programmer.Faults().shortReplyAtFrame = 2; },
       [](ProgrammerLink& l, const DeviceEntry& d) { return EraseChip(l, d); }, kTransferFailed, 1},
      {"fuse read answered short",
       [](LinkFixture& f) { f.programmer.Faults().shortReplyAtFrame = 3; },
       [](ProgrammerLink& l, const DeviceEntry& d) {
         std::array<std::uint8_t, 3> fuses{};
         return ReadFuseBytes(l, d, fuses);
       },
       kTransferFailed, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    c.fault(f);
    EXPECT_EQ(c.routine(f.link, f.Entry()), c.result);
    EXPECT_EQ(FramesAfterEntry(f).size(), c.framesAfterEntry);
  }
}

TEST(ChipBytes, EraseClearsMemoriesAndLockAndReportsReady) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  f.Chip().flash[10] = 0x12;
  f.Chip().eeprom[3] = 0x34;
  f.Chip().lockByte = 0xFC;

  EXPECT_EQ(EraseChip(f.link, f.Entry()), kDone);

  EXPECT_EQ(f.Chip().flash[10], 0xFF);
  EXPECT_EQ(f.Chip().eeprom[3], 0xFF);
  EXPECT_EQ(f.Chip().lockByte, 0xFF);
  EXPECT_EQ(FramesAfterEntry(f).front(), (Bytes{0xAC, 0x80, 0x00, 0x00}));
}

// The longest erases of the table: polled for as long as the chip may take, or, without the
// poll, waited out with the margin and never asked with a frame the chip does not know.
TEST(ChipBytes, EraseWaitsForTheChipsOwnEraseTime) {
  const struct {
    const char* device;
    Lines afterErase;
  } cases[] = {
      {"ATMega8", {"pause 11"}},
      {"ATTiny12", {"pause 22"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    LinkFixture f(c.device);
    f.OpenPort();
    EXPECT_EQ(EraseChip(f.link, f.Entry()), kDone);
    EXPECT_EQ(f.Script(), Concat({EntryTry(), {"AC 80 00 00"}, c.afterErase}));
  }
  for (const char* device : {"ATMega48", "ATMega164", "ATMega324", "ATMega644"}) {
    SCOPED_TRACE(device);
    LinkFixture f(device);
    f.OpenPort();
    f.Chip().flash[0] = 0x00;
    EXPECT_EQ(EraseChip(f.link, f.Entry()), kDone);
    EXPECT_EQ(f.Chip().flash[0], 0xFF);
    EXPECT_FALSE(f.Chip().Busy()) << "the erase was still running when the wait ended";
  }
}

}  // namespace
}  // namespace quintarel
