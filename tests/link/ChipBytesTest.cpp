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

TEST(ChipBytes, FusesAreReadHighLowExtendedWhateverTheDeviceHas) {
  LinkFixture f("ATMega8");  // no extended fuse, read all the same
  f.OpenPort();
  f.Chip().highFuse = 0xD1;
  f.Chip().lowFuse = 0xE2;
  f.Chip().lockByte = 0xFC;

  std::array<std::uint8_t, 3> fuses{};
  EXPECT_EQ(ReadFuseBytes(f.link, fuses), kDone);
  std::uint8_t lock = 0;
  EXPECT_EQ(ReadLockByte(f.link, lock), kDone);

  EXPECT_EQ(fuses, (std::array<std::uint8_t, 3>{0xD1, 0xE2, f.Chip().extendedFuse}));
  EXPECT_EQ(lock, 0xFC);
  EXPECT_EQ(f.Script(), Concat({EntryTry(),
                                {"58 08 00 00", "50 00 00 00", "50 08 00 00"},
                                EntryTry(),
                                {"58 00 00 00"}}));
}

TEST(ChipBytes, FuseWriteGoesLowHighExtendedThenReadsBack) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  const FuseBytes wanted{.high = 0xDE, .low = 0xE2, .extended = 0xF8};

  FuseBytes readBack;
  EXPECT_EQ(WriteFusesAndReadBack(f.link, wanted, readBack), kDone);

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
  const Lines read = Concat({EntryTry(), {"58 08 00 00", "50 00 00 00", "50 08 00 00"}});
  EXPECT_EQ(f.Script(), Concat({write, read}));
}

TEST(ChipBytes, WritesFailWhenTheChipStaysBusyOrATransferFails) {
  const struct {
    const char* name;
    std::function<void(LinkFixture&)> fault;
    std::function<int(ProgrammerLink&)> routine;
    int result;
    std::size_t framesAfterEntry;  // nothing is sent after the failure
  } cases[] = {
      {"fuse write busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l) { return WriteFuseBytes(l, std::array<std::uint8_t, 3>{}); },
       kTransferFailed, 1 + 11},
      {"fuse write unanswered", [](LinkFixture& f) { f.programmer.Faults().noReplyAtFrame = 2; },
       [](ProgrammerLink& l) { return WriteFuseBytes(l, std::array<std::uint8_t, 3>{}); },
       kTransferFailed, 1},
      {"lock write busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l) { return WriteLockByte(l, 0xFC); }, kTransferFailed, 1 + 11},
      {"erase busy", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       [](ProgrammerLink& l) { return EraseChip(l); }, kStillBusy, 1 + 11},
      {"erase answered short", [](LinkFixture& f) { f.programmer.Faults().shortReplyAtFrame = 2; },
       [](ProgrammerLink& l) { return EraseChip(l); }, kTransferFailed, 1},
      {"fuse read answered short",
       [](LinkFixture& f) { f.programmer.Faults().shortReplyAtFrame = 3; },
       [](ProgrammerLink& l) {
         std::array<std::uint8_t, 3> fuses{};
         return ReadFuseBytes(l, fuses);
       },
       kTransferFailed, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    c.fault(f);
    EXPECT_EQ(c.routine(f.link), c.result);
    EXPECT_EQ(FramesAfterEntry(f).size(), c.framesAfterEntry);
  }
}

TEST(ChipBytes, EraseClearsMemoriesAndLockAndReportsReady) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  f.Chip().flash[10] = 0x12;
  f.Chip().eeprom[3] = 0x34;
  f.Chip().lockByte = 0xFC;

  EXPECT_EQ(EraseChip(f.link), kDone);

  EXPECT_EQ(f.Chip().flash[10], 0xFF);
  EXPECT_EQ(f.Chip().eeprom[3], 0xFF);
  EXPECT_EQ(f.Chip().lockByte, 0xFF);
  EXPECT_EQ(FramesAfterEntry(f).front(), (Bytes{0xAC, 0x80, 0x00, 0x00}));
}

}  // namespace
}  // namespace quintarel
