#include <cstdio>
#include <functional>
#include <numeric>

#include "link/MemoryTransfers.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// The frames sent after the entry sequence, busy polls left out.
std::vector<Bytes> TransferFrames(LinkFixture& f) {
  std::vector<Bytes> frames;
  for (const Bytes& frame : f.SentFrames()) {
    if (frame[0] != 0xAC && frame[0] != 0xF0) {
      frames.push_back(frame);
    }
  }
  return frames;
}

Bytes Pattern(std::size_t size, int seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = std::uint8_t((i * 7 + std::size_t(seed)) % 251);  // never 0xFF
  }
  return bytes;
}

struct Counter {
  int calls = 0;
  Progress Callback() {
    return [this] { ++calls; };
  }
};

TEST(WriteFlashMemory, SkipsBlankPagesAndCommitsEachPageAtItsLastWord) {
  LinkFixture f("ATMega88");  // 32-word pages
  f.OpenPort();
  Bytes image = Pattern(4 * 64, 1);
  std::fill(image.begin() + 64, image.begin() + 128, 0xFF);
  Counter progress;

  EXPECT_EQ(WriteFlashMemory(f.link, image, 256, 32, progress.Callback()), kDone);

  std::vector<Bytes> expected;
  for (const int page : {0, 2, 3}) {
    for (int offset = 0; offset < 32; ++offset) {
      const std::size_t word = std::size_t(page * 32 + offset);
      expected.push_back({0x40, 0x00, std::uint8_t(offset), image[2 * word]});
      expected.push_back({0x48, 0x00, std::uint8_t(offset), image[2 * word + 1]});
    }
    const int lastWord = page * 32 + 31;
    expected.push_back({0x4C, 0x00, std::uint8_t(lastWord), 0x00});
  }
  EXPECT_EQ(TransferFrames(f), expected);
  EXPECT_EQ(expected[64], (Bytes{0x4C, 0x00, 0x1F, 0x00}));
  EXPECT_EQ(expected[129], (Bytes{0x4C, 0x00, 0x5F, 0x00}));
  EXPECT_EQ(expected[194], (Bytes{0x4C, 0x00, 0x7F, 0x00}));
  EXPECT_EQ(progress.calls, 3);
  EXPECT_EQ(Bytes(f.Chip().flash.begin(), f.Chip().flash.begin() + 256), image);
}

TEST(WriteFlashMemory, LastPageOfA128KFlashCommitsAtWordFFFF) {
  LinkFixture f("ATMega1280");  // 128-word pages
  f.OpenPort();
  Bytes image(131072, 0xFF);
  const Bytes lastPage = Pattern(256, 3);
  std::copy(lastPage.begin(), lastPage.end(), image.end() - 256);
  Counter progress;

  EXPECT_EQ(WriteFlashMemory(f.link, image, 131072, 128, progress.Callback()), kDone);

  EXPECT_EQ(TransferFrames(f).back(), (Bytes{0x4C, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(TransferFrames(f).size(), 257u);
  EXPECT_EQ(progress.calls, 1);
  EXPECT_EQ(Bytes(f.Chip().flash.end() - 256, f.Chip().flash.end()), lastPage);
}

TEST(WriteFlashMemory, BlankImageSendsOnlyTheEntry) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  Counter progress;

  EXPECT_EQ(WriteFlashMemory(f.link, Bytes(8192, 0xFF), 8192, 32, progress.Callback()), kDone);

  EXPECT_EQ(f.Script(), EntryTry());
  EXPECT_EQ(progress.calls, 0);
}

// A page still busy after its last poll is not checked: the write goes on to the next page.
TEST(WriteFlashMemory, PageStillBusyDoesNotStopTheWrite) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  f.Chip().staysBusy = true;

  EXPECT_EQ(WriteFlashMemory(f.link, Pattern(128, 5), 128, 32, {}), kDone);

  std::size_t commits = 0;
  std::size_t polls = 0;
  for (const Bytes& frame : f.SentFrames()) {
    commits += frame[0] == 0x4C;
    polls += frame[0] == 0xF0;
  }
  EXPECT_EQ(commits, 2u);
  EXPECT_EQ(polls, 2u * 11);
}

// The memory reads leave the fourth byte alone: it carries the previous reply's data byte.
void ExpectFourthByteIsPreviousData(const std::vector<WireEvent>& events) {
  const WireEvent* previous = nullptr;
  for (const WireEvent& event : events) {
    if (event.kind != WireEvent::Kind::Frame) {
      continue;
    }
    if (previous != nullptr && event.sent[0] != 0xAC) {
      ASSERT_EQ(event.sent[3], previous->reply[3]) << "frame at " << event.at.count();
    }
    previous = &event;
  }
}

TEST(MemoryReads, ReadEveryByteWithProgressPerStepAndThePreviousFourthByte) {
  using Read = int (*)(ProgrammerLink&, std::span<std::uint8_t>, std::int32_t, std::int32_t,
                       const Progress&);
  const struct {
    const char* name;
    Read routine;
    bool flash;
    std::int32_t n;
    std::int32_t step;
    std::size_t frames;
    int calls;
  } cases[] = {
      {"flash", ReadFlashMemory, true, 1024, 16, 1024, 32},
      {"eeprom", ReadEepromMemory, false, 512, 4, 512, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    std::vector<std::uint8_t>& memory = c.flash ? f.Chip().flash : f.Chip().eeprom;
    const Bytes content = Pattern(memory.size(), 9);
    memory = content;
    Bytes buffer(std::size_t(c.n), 0xFF);
    Counter progress;

    EXPECT_EQ(c.routine(f.link, buffer, c.n, c.step, progress.Callback()), kDone);

    EXPECT_EQ(buffer, Bytes(content.begin(), content.begin() + c.n));
    EXPECT_EQ(TransferFrames(f).size(), c.frames);
    EXPECT_EQ(progress.calls, c.calls);
    ExpectFourthByteIsPreviousData(f.Events());
  }
}

TEST(MemoryReads, FlashReadsAddressWordsLowByteFirst) {
  LinkFixture f("ATMega1280");
  f.OpenPort();
  Bytes buffer(4);
  EXPECT_EQ(ReadFlashMemory(f.link, buffer, 3, 128, {}), kDone);  // an odd count reads 2 words

  const std::vector<Bytes> frames = TransferFrames(f);
  ASSERT_EQ(frames.size(), 4u);
  const std::vector<Bytes> addresses = {
      {0x20, 0x00, 0x00}, {0x28, 0x00, 0x00}, {0x20, 0x00, 0x01}, {0x28, 0x00, 0x01}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(Bytes(frames[i].begin(), frames[i].begin() + 3), addresses[i]) << i;
  }
}

TEST(MemoryVerify, StopsAtTheFirstDifferenceWithProgressOnlyForMatches) {
  using Verify = int (*)(ProgrammerLink&, std::span<const std::uint8_t>, std::int32_t, std::int32_t,
                         const Progress&);
  const struct {
    const char* name;
    Verify routine;
    bool flash;
    int difference;  // byte index, or -1 for none
    std::int32_t step;
    int result;
    std::size_t frames;
    int calls;
  } cases[] = {
      {"eeprom differs at 5", VerifyEepromMemory, false, 5, 4, kDifferenceFound, 6, 2},
      {"eeprom matches", VerifyEepromMemory, false, -1, 4, kDone, 64, 16},
      {"flash differs at word 3 high", VerifyFlashMemory, true, 7, 2, kDifferenceFound, 8, 2},
      {"flash differs at word 4 low", VerifyFlashMemory, true, 8, 2, kDifferenceFound, 9, 2},
      {"flash matches", VerifyFlashMemory, true, -1, 2, kDone, 64, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    std::vector<std::uint8_t>& memory = c.flash ? f.Chip().flash : f.Chip().eeprom;
    memory = Pattern(memory.size(), 2);
    Bytes image(memory.begin(), memory.begin() + 64);
    if (c.difference >= 0) {
      image[std::size_t(c.difference)] ^= 0x01;
    }
    Counter progress;

    EXPECT_EQ(c.routine(f.link, image, 64, c.step, progress.Callback()), c.result);
    EXPECT_EQ(TransferFrames(f).size(), c.frames);
    EXPECT_EQ(progress.calls, c.calls);
  }
}

// A chip without a busy poll ignores a write that arrives while the last byte is still being
// programmed, so every byte must be given its programming time.
TEST(WriteEepromMemory, EveryByteLandsOnAChipWithoutBusyPoll) {
  LinkFixture f("ATMega8");
  f.OpenPort();
  const Bytes image = Pattern(16, 4);
  Counter progress;

  EXPECT_EQ(WriteEepromMemory(f.link, image, 16, 4, progress.Callback()), kDone);

  EXPECT_EQ(Bytes(f.Chip().eeprom.begin(), f.Chip().eeprom.begin() + 16), image);
  EXPECT_EQ(progress.calls, 4);
  Lines expected = EntryTry();
  for (int i = 0; i < 16; ++i) {
    char frame[16];
    std::snprintf(frame, sizeof frame, "C0 00 %02X %02X", i, image[std::size_t(i)]);
    expected.insert(expected.end(), {frame, "pause 9"});
  }
  EXPECT_EQ(f.Script(), expected);
}

TEST(MemoryTransfers, FailedTransferStopsAtOnceAndKeepsWhatWasStored) {
  enum class Fault { Short, Missing };
  const struct {
    const char* name;
    Fault fault;
    int atFrame;  // the entry's Programming Enable is frame 1
    std::function<int(ProgrammerLink&, Bytes&)> routine;
    std::size_t frames;  // including the failed one
    Bytes buffer;        // the buffer afterwards
  } cases[] = {
      {"eeprom read, short reply",
       Fault::Short,
       4,
       [](ProgrammerLink& l, Bytes& b) { return ReadEepromMemory(l, b, 8, 4, {}); },
       3,
       {0x10, 0x11, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash read, missing reply",
       Fault::Missing,
       5,
       [](ProgrammerLink& l, Bytes& b) { return ReadFlashMemory(l, b, 8, 4, {}); },
       4,
       {0x10, 0x11, 0x12, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash verify, missing reply",
       Fault::Missing,
       2,
       [](ProgrammerLink& l, Bytes& b) { return VerifyFlashMemory(l, b, 8, 4, {}); },
       1,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash write, short reply",
       Fault::Short,
       5,
       [](ProgrammerLink& l, Bytes& b) { return WriteFlashMemory(l, b, 8, 32, {}); },
       4,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"eeprom write, missing reply",
       Fault::Missing,
       2,
       [](ProgrammerLink& l, Bytes& b) { return WriteEepromMemory(l, b, 8, 4, {}); },
       1,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    std::iota(f.Chip().flash.begin(), f.Chip().flash.begin() + 8, 0x10);
    std::iota(f.Chip().eeprom.begin(), f.Chip().eeprom.begin() + 8, 0x10);
    (c.fault == Fault::Short ? f.programmer.Faults().shortReplyAtFrame
                             : f.programmer.Faults().noReplyAtFrame) = c.atFrame;
    Bytes buffer(8, 0xAA);

    EXPECT_EQ(c.routine(f.link, buffer), kTransferFailed);
    EXPECT_EQ(f.SentFrames().size(), c.frames + 1);
    EXPECT_EQ(buffer, c.buffer);
  }
}

}  // namespace
}  // namespace quintarel
