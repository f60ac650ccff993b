// SPDX-License-Identifier: MIT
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

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, 256, 32, progress.Callback()), kDone);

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

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, 131072, 128, progress.Callback()), kDone);

  EXPECT_EQ(TransferFrames(f).back(), (Bytes{0x4C, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(TransferFrames(f).size(), 257u);
  EXPECT_EQ(progress.calls, 1);
  EXPECT_EQ(Bytes(f.Chip().flash.end() - 256, f.Chip().flash.end()), lastPage);
}

TEST(WriteFlashMemory, BlankImageSendsOnlyTheEntry) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  Counter progress;

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), Bytes(8192, 0xFF), 8192, 32, progress.Callback()),
            kDone);

  EXPECT_EQ(f.Script(), EntryTry());
  EXPECT_EQ(progress.calls, 0);
}

// A page still busy well after the chip's page time has not been written as it should.
TEST(WriteFlashMemory, PageStillBusyFailsTheWrite) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  f.Chip().staysBusy = true;

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), Pattern(128, 5), 128, 32, {}), kTransferFailed);

  std::size_t commits = 0;
  std::size_t polls = 0;
  for (const Bytes& frame : f.SentFrames()) {
    commits += frame[0] == 0x4C;
    polls += frame[0] == 0xF0;
  }
  EXPECT_EQ(commits, 1u);
  EXPECT_EQ(polls, 11u);
}

// A chip without a busy poll is never sent one: each page is given its programming time.
TEST(WriteFlashMemory, PagesOfAChipWithoutBusyPollWaitTheirOwnTime) {
  LinkFixture f("ATMega8");
  f.OpenPort();
  const Bytes image = Pattern(128, 6);

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, 128, 32, {}), kDone);

  Lines waits;
  for (const std::string& line : f.Script()) {
    if (line.starts_with("4C") || line.starts_with("F0") || line.starts_with("pause")) {
      waits.push_back(line);
    }
  }
  EXPECT_EQ(waits,
            (Lines{"pause 20", "pause 30", "4C 00 1F 00", "pause 5", "4C 00 3F 00", "pause 5"}));
  EXPECT_EQ(Bytes(f.Chip().flash.begin(), f.Chip().flash.begin() + 128), image);
}

// The two oldest tiny parts have no page buffer: each byte goes to its own word address and
// is programmed at once, blank bytes are left as the erase left them, and progress still
// comes once per page.
TEST(WriteFlashMemory, ByteWiseChipsGetEveryByteAtItsWordAddress) {
  LinkFixture f("ATTiny12");  // 16-word pages, 20 ms a byte
  f.OpenPort();
  Bytes image(96, 0xFF);
  image[0] = 0x12;   // word 0, low
  image[33] = 0x34;  // word 16, high: the second page
  image[95] = 0x56;  // word 47, high: the last word of the third page
  Counter progress;

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, 96, 16, progress.Callback()), kDone);

  Lines writes = f.Script();
  writes.erase(writes.begin(), writes.begin() + long(EntryTry().size()));
  EXPECT_EQ(writes, (Lines{"40 00 00 12", "pause 22", "48 00 10 34", "pause 22", "48 00 2F 56",
                           "pause 22"}));
  EXPECT_EQ(progress.calls, 3);
  EXPECT_EQ(Bytes(f.Chip().flash.begin(), f.Chip().flash.begin() + 96), image);
}

// The memory reads leave the fourth byte alone: it carries the previous reply's data byte.
void ExpectFourthByteIsPreviousData(const std::vector<WireEvent>& events) {
  const WireEvent* previous = nullptr;
  for (const WireEvent& event : events) {
    if (event.kind != WireEvent::Kind::Frame) {
      continue;
    }
    const bool memoryRead = event.sent[0] == 0x20 || event.sent[0] == 0x28 || event.sent[0] == 0xA0;
    if (previous != nullptr && memoryRead) {
      ASSERT_EQ(event.sent[3], previous->reply[3]) << "frame at " << event.at.count();
    }
    previous = &event;
  }
}

// The flash loops of a chip with 16-bit flash addresses, in the shape of the EEPROM ones.
LinkResult ReadFlashOf16BitChip(ProgrammerLink& link, std::span<std::uint8_t> buffer,
                                std::int32_t n, std::int32_t step, const Progress& progress) {
  return ReadFlashMemory(link, FlashAddressing::SixteenBit, buffer, n, step, progress);
}
LinkResult VerifyFlashOf16BitChip(ProgrammerLink& link, std::span<const std::uint8_t> image,
                                  std::int32_t n, std::int32_t step, const Progress& progress,
                                  Differences* found) {
  return VerifyFlashMemory(link, FlashAddressing::SixteenBit, image, n, step, progress, found);
}

TEST(MemoryReads, ReadEveryByteWithProgressPerStepAndThePreviousFourthByte) {
  using Read = LinkResult (*)(ProgrammerLink&, std::span<std::uint8_t>, std::int32_t, std::int32_t,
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
      {"flash", ReadFlashOf16BitChip, true, 1024, 16, 1024, 32},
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
  EXPECT_EQ(ReadFlashMemory(f.link, FlashAddressing::SixteenBit, buffer, 3, 128, {}),
            kDone);  // an odd count reads 2 words

  const std::vector<Bytes> frames = TransferFrames(f);
  ASSERT_EQ(frames.size(), 4u);
  const std::vector<Bytes> addresses = {
      {0x20, 0x00, 0x00}, {0x28, 0x00, 0x00}, {0x20, 0x00, 0x01}, {0x28, 0x00, 0x01}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(Bytes(frames[i].begin(), frames[i].begin() + 3), addresses[i]) << i;
  }
}

TEST(MemoryVerify, StopsAtTheFirstDifferenceWithProgressOnlyForMatches) {
  using Verify = LinkResult (*)(ProgrammerLink&, std::span<const std::uint8_t>, std::int32_t,
                                std::int32_t, const Progress&, Differences*);
  const struct {
    const char* name;
    Verify routine;
    bool flash;
    int difference;  // byte index, or -1 for none
    std::int32_t step;
    LinkResult result;
    std::size_t frames;
    int calls;
  } cases[] = {
      {"eeprom differs at 5", VerifyEepromMemory, false, 5, 4, kDifferenceFound, 6, 2},
      {"eeprom matches", VerifyEepromMemory, false, -1, 4, kDone, 64, 16},
      {"flash differs at word 3 high", VerifyFlashOf16BitChip, true, 7, 2, kDifferenceFound, 8, 2},
      {"flash differs at word 4 low", VerifyFlashOf16BitChip, true, 8, 2, kDifferenceFound, 9, 2},
      {"flash matches", VerifyFlashOf16BitChip, true, -1, 2, kDone, 64, 16},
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

    EXPECT_EQ(c.routine(f.link, image, 64, c.step, progress.Callback(), nullptr), c.result);
    EXPECT_EQ(TransferFrames(f).size(), c.frames);
    EXPECT_EQ(progress.calls, c.calls);
  }
}

// Asked for the differences, a verify reads on to the end and keeps the first ones; one that
// finds none sends the frames of the plain verify.
TEST(MemoryVerify, CountsEveryDifferenceAndKeepsTheFirstOnes) {
  const struct {
    const char* name;
    bool flash;
    std::vector<int> differing;  // byte indices
    std::size_t limit;
    std::vector<Difference> listed;
  } cases[] = {
      {"flash, start, middle and end", true, {0, 31, 63}, 10, {{0, 0, 0}, {31, 0, 0}, {63, 0, 0}}},
      {"eeprom, more than kept", false, {2, 3, 40}, 2, {{2, 0, 0}, {3, 0, 0}}},
      {"none", true, {}, 10, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    std::vector<std::uint8_t>& memory = c.flash ? f.Chip().flash : f.Chip().eeprom;
    memory = Pattern(memory.size(), 2);
    Bytes image(memory.begin(), memory.begin() + 64);
    for (const int i : c.differing) {
      image[std::size_t(i)] ^= 0x10;
    }
    Differences found;
    found.limit = c.limit;
    Counter progress;

    const LinkResult result =
        c.flash ? VerifyFlashMemory(f.link, FlashAddressing::SixteenBit, image, 64, 2,
                                    progress.Callback(), &found)
                : VerifyEepromMemory(f.link, image, 64, 2, progress.Callback(), &found);

    EXPECT_EQ(result, c.differing.empty() ? kDone : kDifferenceFound);
    EXPECT_EQ(found.count, int(c.differing.size()));
    std::vector<Difference> expected = c.listed;
    for (Difference& d : expected) {
      d.file = image[std::size_t(d.address)];
      d.chip = memory[std::size_t(d.address)];
    }
    EXPECT_EQ(found.listed, expected);
    EXPECT_EQ(TransferFrames(f).size(), 64u) << "every byte is read";
    EXPECT_EQ(progress.calls, c.flash ? 16 : 32);
  }
}

// What an EEPROM write did after the entry, each read's fourth byte shown as "..": it only
// carries the previous reply's data byte on, as ExpectFourthByteIsPreviousData checks.
Lines EepromWriteScript(LinkFixture& f) {
  Lines script = f.Script();
  script.erase(script.begin(), script.begin() + long(EntryTry().size()));
  for (std::string& line : script) {
    if (line.starts_with("A0")) {
      line.replace(line.size() - 2, 2, "..");
    }
  }
  return script;
}

// A chip without a busy poll ignores a write that arrives while the last byte is still being
// programmed, so every byte written must be given its programming time.
TEST(WriteEepromMemory, EveryByteLandsOnAChipWithoutBusyPoll) {
  LinkFixture f("ATMega8");
  f.OpenPort();
  const Bytes image = Pattern(16, 4);
  Counter progress;

  EXPECT_EQ(WriteEepromMemory(f.link, f.Entry(), image, 16, 4, progress.Callback()), kDone);

  EXPECT_EQ(Bytes(f.Chip().eeprom.begin(), f.Chip().eeprom.begin() + 16), image);
  EXPECT_EQ(progress.calls, 4);
  Lines expected;
  for (int i = 0; i < 16; ++i) {
    char read[16];
    char write[16];
    std::snprintf(read, sizeof read, "A0 00 %02X ..", i);
    std::snprintf(write, sizeof write, "C0 00 %02X %02X", i, image[std::size_t(i)]);
    expected.insert(expected.end(), {read, write, "pause 9"});
  }
  EXPECT_EQ(EepromWriteScript(f), expected);
  ExpectFourthByteIsPreviousData(f.Events());
}

// Where the chip can be asked, each EEPROM byte is polled until it is done, without the pause
// that follows a first ready poll elsewhere; where it cannot, its own time is waited out.
TEST(WriteEepromMemory, EachByteIsWaitedForAsTheChipAllows) {
  const struct {
    const char* device;
    Lines afterFirstByte;  // up to the second byte's write
  } cases[] = {
      // 3.6 ms: busy at the polls of 0 to 3 ms, ready at 4 ms.
      {"ATMega88", Concat({{"F0 00 00 00"},
                           Repeated({"pause 1", "F0 00 00 00"}, 4),
                           {"A0 00 01 ..", "C0 00 01 11"}})},
      {"ATTiny12", {"pause 22", "A0 00 01 ..", "C0 00 01 11"}},
      {"ATTiny15L", {"pause 9", "A0 00 01 ..", "C0 00 01 11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    LinkFixture f(c.device);
    f.OpenPort();
    const Bytes image{0x10, 0x11};

    EXPECT_EQ(WriteEepromMemory(f.link, f.Entry(), image, 2, 4, {}), kDone);

    Lines script = EepromWriteScript(f);
    ASSERT_EQ(Lines(script.begin(), script.begin() + 2), (Lines{"A0 00 00 ..", "C0 00 00 10"}));
    script.erase(script.begin(), script.begin() + 2);
    script.resize(c.afterFirstByte.size());
    EXPECT_EQ(script, c.afterFirstByte);
    EXPECT_EQ(Bytes(f.Chip().eeprom.begin(), f.Chip().eeprom.begin() + 2), image);
  }
}

// Each byte is read first: one that already holds its value costs that frame alone, one that
// differs is written and waited for, 0xFF too: unlike flash, EEPROM is not erased beforehand.
TEST(WriteEepromMemory, OnlyTheBytesThatDifferAreWrittenAndWaitedFor) {
  const struct {
    const char* device;
    Lines wait;
  } cases[] = {
      {"ATMega88", Concat({{"F0 00 00 00"}, Repeated({"pause 1", "F0 00 00 00"}, 4)})},
      {"ATMega8", {"pause 9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    LinkFixture f(c.device);
    f.OpenPort();
    const Bytes held{0x10, 0x22, 0x30, 0x00};
    const Bytes image{0x10, 0x11, 0x30, 0xFF};
    std::copy(held.begin(), held.end(), f.Chip().eeprom.begin());
    Counter progress;

    EXPECT_EQ(WriteEepromMemory(f.link, f.Entry(), image, 4, 1, progress.Callback()), kDone);

    EXPECT_EQ(EepromWriteScript(f), Concat({{"A0 00 00 ..", "A0 00 01 ..", "C0 00 01 11"},
                                            c.wait,
                                            {"A0 00 02 ..", "A0 00 03 ..", "C0 00 03 FF"},
                                            c.wait}));
    EXPECT_EQ(Bytes(f.Chip().eeprom.begin(), f.Chip().eeprom.begin() + 4), image);
    EXPECT_EQ(progress.calls, 4);
    ExpectFourthByteIsPreviousData(f.Events());
  }
}

TEST(MemoryTransfers, FailedTransferStopsAtOnceAndKeepsWhatWasStored) {
  enum class Fault { Short, Missing };
  const struct {
    const char* name;
    Fault fault;
    int atFrame;  // the entry's Programming Enable is frame 1
    std::function<LinkResult(ProgrammerLink&, const DeviceEntry&, Bytes&)> routine;
    std::size_t frames;  // including the failed one
    Bytes buffer;        // the buffer afterwards
  } cases[] = {
      {"eeprom read, short reply",
       Fault::Short,
       4,
       [](ProgrammerLink& l, const DeviceEntry&, Bytes& b) {
         return ReadEepromMemory(l, b, 8, 4, {});
       },
       3,
       {0x10, 0x11, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash read, missing reply",
       Fault::Missing,
       5,
       [](ProgrammerLink& l, const DeviceEntry&, Bytes& b) {
         return ReadFlashMemory(l, FlashAddressing::SixteenBit, b, 8, 4, {});
       },
       4,
       {0x10, 0x11, 0x12, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash verify, missing reply",
       Fault::Missing,
       2,
       [](ProgrammerLink& l, const DeviceEntry&, Bytes& b) {
         return VerifyFlashMemory(l, FlashAddressing::SixteenBit, b, 8, 4, {}, nullptr);
       },
       1,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"flash write, short reply",
       Fault::Short,
       5,
       [](ProgrammerLink& l, const DeviceEntry& d, Bytes& b) {
         return WriteFlashMemory(l, d, b, 8, 32, {});
       },
       4,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"eeprom write, missing reply to the read",
       Fault::Missing,
       2,
       [](ProgrammerLink& l, const DeviceEntry& d, Bytes& b) {
         return WriteEepromMemory(l, d, b, 8, 4, {});
       },
       1,
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"eeprom write, short reply to the write",
       Fault::Short,
       3,
       [](ProgrammerLink& l, const DeviceEntry& d, Bytes& b) {
         return WriteEepromMemory(l, d, b, 8, 4, {});
       },
       2,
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

    EXPECT_EQ(c.routine(f.link, f.Entry(), buffer), kTransferFailed);
    EXPECT_EQ(f.SentFrames().size(), c.frames + 1);
    EXPECT_EQ(buffer, c.buffer);
  }
}

}  // namespace
}  // namespace quintarel
