// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"
#include "tests/reference/ChipReferenceFixture.h"
#include "tests/reference/FrameDescription.h"
#include "tests/reference/KnownDisagreements.h"
#include "tests/reference/ReferenceComparison.h"
#include "tests/reference/ReferenceReplay.h"

namespace quintarel {
namespace {

constexpr ConfigByte kFuses[] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF};

// Never 0xFF, so that no byte of the image is skipped as blank.
std::vector<std::uint8_t> Varied(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = std::uint8_t((i * 37 + 11) % 251);
  }
  return bytes;
}

std::vector<std::uint32_t> Ascending(std::int32_t count) {
  std::vector<std::uint32_t> addresses(std::size_t(count), 0);
  std::iota(addresses.begin(), addresses.end(), 0u);
  return addresses;
}

// Each routine on the emulated chip, its frames read by the reference part: every one must be
// an instruction of the part, and together they must do what the routine meant.
class RoutineFrames : public ChipReferenceTest {
 protected:
  void SetUp() override {
    ChipReferenceTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    const std::string name(GetParam());
    fixture_ = std::make_unique<LinkFixture>(name.c_str());
    fixture_->OpenPort();
  }

  ProgrammerLink& Link() { return fixture_->link; }
  void ClearLog() { fixture_->programmer.Log().Clear(); }
  std::size_t FramesSent() { return fixture_->SentFrames().size(); }

  // The reference has no busy poll; the table says which chips answer it.
  ReplayedRun Replayed() {
    std::vector<Frame> frames;
    for (const WireEvent& event : fixture_->Events()) {
      if (event.kind != WireEvent::Kind::Frame) {
        continue;
      }
      if (event.sent.size() != 4) {
        ADD_FAILURE() << "a frame of " << event.sent.size() << " bytes";
        continue;
      }
      const Frame frame{event.sent[0], event.sent[1], event.sent[2], event.sent[3]};
      if (frame[0] == 0xF0) {
        EXPECT_TRUE(Chip().programming.busyPoll) << "a busy poll to a chip without it";
        continue;
      }
      frames.push_back(frame);
    }
    ReplayedRun run = ReplayFrames(Reference(), frames);
    std::erase_if(run.unclear, [this](const std::string& frame) {
      return std::ranges::any_of(kConfigBytes, [&](ConfigByte byte) {
        const auto write = Chip().programming.Config(byte).write;
        const std::string opcode = FrameText(Frame{write[0], write[1], 0, 0}).substr(0, 6);
        return WriteKnownToDisagree(byte) && frame.starts_with(opcode);
      });
    });
    EXPECT_TRUE(run.unclear.empty()) << "not instructions of " << Reference().id << ": "
                                     << ::testing::PrintToString(run.unclear);
    return run;
  }

  // Whether the write of this byte is a known disagreement: the reference may then read our
  // frame as no instruction at all, which the comparison of the write has already named.
  bool WriteKnownToDisagree(ConfigByte byte) const {
    const std::string fact = std::string(ConfigByteName(byte)) + " write";
    return std::ranges::any_of(KnownDisagreements(), [&](const KnownDisagreement& known) {
      return known.chip == Chip().name && known.fact == fact;
    });
  }

  std::string MemoryOf(ConfigByte byte) const {
    return std::string(ReferenceMemoryName(Reference(), byte));
  }
  std::uint8_t Bits(ConfigByte byte) const { return Chip().programming.Config(byte).bits; }

 private:
  std::unique_ptr<LinkFixture> fixture_;
};

// A write the reference reads as another value of our bits disagrees on the byte's write, as
// its frame would; so does a read that never reaches the byte, or reaches it twice.
void CheckWritten(ReferenceComparison& comparison, const ReplayedRun& run, ConfigByte byte,
                  const std::string& memory, std::uint8_t bits, std::uint8_t value) {
  const std::string fact = std::string(ConfigByteName(byte)) + " write";
  const auto written = run.configWritten.find(memory);
  if (written == run.configWritten.end()) {
    comparison.Check(fact, false, memory + " never written");
    return;
  }
  comparison.Check(fact, (written->second & bits) == (value & bits),
                   "the reference reads the write of " + Hex(value) + " as " +
                       Hex(written->second) + " in " + memory);
}

void CheckReadOnce(ReferenceComparison& comparison, const ReplayedRun& run, ConfigByte byte,
                   const std::string& memory) {
  const auto reads = std::count(run.configRead.begin(), run.configRead.end(), memory);
  comparison.Check(std::string(ConfigByteName(byte)) + " read", reads == 1,
                   memory + " read " + std::to_string(reads) + " times");
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST_P(RoutineFrames, FuseWriteSetsTheBitsOfEachFuseTheChipHas) {
  const std::array<std::uint8_t, 3> values{0x5A, 0xA5, 0x3C};  // low, high, extended
  EXPECT_EQ(WriteFuseBytes(Link(), Chip(), values), kDone);

  const ReplayedRun run = Replayed();
  ReferenceComparison comparison(Chip().name);
  std::vector<std::string> ours;
  for (std::size_t i = 0; i < 3; ++i) {
    if (Chip().programming.Has(kFuses[i])) {
      ours.push_back(MemoryOf(kFuses[i]));
      CheckWritten(comparison, run, kFuses[i], ours.back(), Bits(kFuses[i]), values[i]);
    }
  }
  std::vector<std::string> written;
  for (const auto& [memory, value] : run.configWritten) {
    written.push_back(memory);
  }
  for (ConfigByte byte : kFuses) {
    if (WriteKnownToDisagree(byte)) {
      std::erase(written, MemoryOf(byte));
      std::erase(ours, MemoryOf(byte));
    }
  }
  EXPECT_EQ(written, Sorted(ours));
}

// Both reads: the one that enters programming mode and the one that reads in a session
// already entered (a write's read-back), whose frames are only the reads.
TEST_P(RoutineFrames, FuseReadReadsEachFuseTheChipHasOnce) {
  for (const bool entered : {false, true}) {
    SCOPED_TRACE(entered ? "already entered" : "entering");
    if (entered) {
      ASSERT_EQ(EnterProgramming(Link()), kDone);
    }
    ClearLog();
    std::array<std::uint8_t, 3> fuses{};
    EXPECT_EQ(entered ? ReadFuseBytesAlreadyEntered(Link(), Chip(), fuses)
                      : ReadFuseBytes(Link(), Chip(), fuses),
              kDone);

    const ReplayedRun run = Replayed();
    ReferenceComparison comparison(Chip().name);
    std::vector<std::string> ours;
    for (ConfigByte byte : kFuses) {
      if (Chip().programming.Has(byte)) {
        ours.push_back(MemoryOf(byte));
        CheckReadOnce(comparison, run, byte, ours.back());
      }
    }
    EXPECT_EQ(Sorted(run.configRead), Sorted(ours));
    EXPECT_EQ(run.configRead.size() + (entered ? 0 : 1), FramesSent());
  }
}

TEST_P(RoutineFrames, LockWriteAndReadReachTheLockBits) {
  constexpr std::uint8_t kLock = 0xFC;
  EXPECT_EQ(WriteLockByte(Link(), Chip(), kLock), kDone);
  const ReplayedRun written = Replayed();
  ReferenceComparison comparison(Chip().name);
  CheckWritten(comparison, written, ConfigByte::LB, "lock", Bits(ConfigByte::LB), kLock);
  if (!WriteKnownToDisagree(ConfigByte::LB)) {
    EXPECT_EQ(written.configWritten.size(), 1u);
  }

  for (const bool entered : {false, true}) {
    SCOPED_TRACE(entered ? "already entered" : "entering");
    ClearLog();
    std::uint8_t lock = 0;
    EXPECT_EQ(entered ? ReadLockByteAlreadyEntered(Link(), Chip(), lock)
                      : ReadLockByte(Link(), Chip(), lock),
              kDone);
    const ReplayedRun read = Replayed();
    CheckReadOnce(comparison, read, ConfigByte::LB, "lock");
    EXPECT_EQ(read.configRead.size(), 1u);
    EXPECT_EQ(FramesSent(), entered ? 1u : 2u);
  }
}

TEST_P(RoutineFrames, EraseIsTheChipErase) {
  EXPECT_EQ(EraseChip(Link(), Chip()), kDone);
  const ReplayedRun run = Replayed();
  EXPECT_TRUE(run.erased);
  EXPECT_TRUE(run.configWritten.empty() && run.flash.empty() && run.eeprom.empty());
}

// The first and the last page hold data, the rest is blank.
TEST_P(RoutineFrames, FlashWriteProgramsTheImageUpToTheLastPage) {
  const std::int32_t size = Chip().flashSize;
  const std::int32_t pageBytes = 2 * Chip().flashPageWords;
  std::vector<std::uint8_t> image(std::size_t(size), 0xFF);
  const std::vector<std::uint8_t> data = Varied(std::size_t(pageBytes));
  std::copy(data.begin(), data.end(), image.begin());
  std::copy(data.begin(), data.end(), image.end() - pageBytes);

  EXPECT_EQ(WriteFlashMemory(Link(), Chip(), image, size, Chip().flashPageWords, {}), kDone);

  const ReplayedRun run = Replayed();
  for (const auto& [address, byte] : run.flash) {
    ASSERT_LT(address, image.size());
    EXPECT_EQ(byte, image[address]) << "flash byte " << address;
  }
  for (std::size_t address = 0; address < image.size(); ++address) {
    if (image[address] != 0xFF) {
      EXPECT_TRUE(run.flash.contains(std::uint32_t(address))) << "flash byte " << address;
    }
  }
}

TEST_P(RoutineFrames, FlashReadReadsEveryByteInOrder) {
  std::vector<std::uint8_t> buffer(std::size_t(Chip().flashSize));
  EXPECT_EQ(
      ReadFlashMemory(Link(), Chip().programming.flashAddressing, buffer, Chip().flashSize, 0, {}),
      kDone);
  EXPECT_EQ(Replayed().flashRead, Ascending(Chip().flashSize));
}

TEST_P(RoutineFrames, EepromWriteAndReadReachEveryByte) {
  const std::int32_t size = Chip().eepSize;
  const std::vector<std::uint8_t> image = Varied(std::size_t(size));
  EXPECT_EQ(WriteEepromMemory(Link(), Chip(), image, size, 0, {}), kDone);
  std::map<std::uint32_t, std::uint8_t> expected;
  for (std::size_t address = 0; address < image.size(); ++address) {
    expected[std::uint32_t(address)] = image[address];
  }
  EXPECT_EQ(Replayed().eeprom, expected);

  ClearLog();
  std::vector<std::uint8_t> buffer(image.size());
  EXPECT_EQ(ReadEepromMemory(Link(), buffer, size, 0, {}), kDone);
  EXPECT_EQ(Replayed().eepromRead, Ascending(size));
}

INSTANTIATE_TEST_SUITE_P(OurChips, RoutineFrames, ::testing::ValuesIn(OurChipNames()),
                         ChipTestName);

}  // namespace
}  // namespace quintarel
