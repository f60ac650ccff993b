// SPDX-License-Identifier: MIT
#include <algorithm>

#include "link/MemoryTransfers.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

constexpr std::int32_t kFlash = 262144;  // ATmega2560: 1024 pages of 128 words
constexpr std::int32_t kBankBytes = 131072;

// Varied bytes, never 0xFF, from 8 KB below the bank boundary to 8 KB above it; blank around.
Bytes ImageAcrossTheBanks() {
  Bytes image(kFlash, 0xFF);
  for (std::int32_t i = kBankBytes - 8192; i < kBankBytes + 8192; ++i) {
    image[std::size_t(i)] = std::uint8_t((i * 13 + i / 256) % 251);
  }
  return image;
}

// Each Load Extended Address sent, with the frame after it.
std::vector<std::pair<Bytes, Bytes>> BankLoads(LinkFixture& f) {
  const std::vector<Bytes> frames = f.SentFrames();
  std::vector<std::pair<Bytes, Bytes>> loads;
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i][0] == 0x4D) {
      loads.emplace_back(frames[i], frames[i + 1]);
    }
  }
  return loads;
}

// The bank goes ahead of the first page written after the entry and ahead of the first in the
// other bank, never again; the chip holds the image exactly where it belongs.
TEST(ExtendedAddress, WriteSendsTheBankBeforeTheFirstPageAndAtTheBoundary) {
  LinkFixture f("ATMega2560");
  f.OpenPort();
  const Bytes image = ImageAcrossTheBanks();

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, kFlash, 128, {}), kDone);

  const std::vector<std::pair<Bytes, Bytes>> expected{
      {{0x4D, 0x00, 0x00, 0x00}, {0x40, 0x00, 0x00, image[kBankBytes - 8192]}},
      {{0x4D, 0x00, 0x01, 0x00}, {0x40, 0x00, 0x00, image[kBankBytes]}},
  };
  EXPECT_EQ(BankLoads(f), expected);
  EXPECT_EQ(f.Chip().flash, image);
}

// Reads and verifies send the bank at word 0 and at word 0x10000, and read back what was written.
TEST(ExtendedAddress, ReadAndVerifySendTheBankAtTheirFirstWordAndAtTheBoundary) {
  LinkFixture f("ATMega2560");
  f.OpenPort();
  const Bytes image = ImageAcrossTheBanks();
  f.Chip().flash = image;
  const std::vector<std::pair<Bytes, Bytes>> expected{
      {{0x4D, 0x00, 0x00, 0x00}, {0x20, 0x00, 0x00}},
      {{0x4D, 0x00, 0x01, 0x00}, {0x20, 0x00, 0x00}},
  };
  const auto withoutFourthByte = [](std::vector<std::pair<Bytes, Bytes>> loads) {
    for (auto& [load, next] : loads) {
      next.resize(3);  // a read's fourth byte is the previous reply's
    }
    return loads;
  };

  Bytes read(kFlash, 0x00);
  EXPECT_EQ(ReadFlashMemory(f.link, FlashAddressing::ExtendedByte, read, kFlash, 0, {}), kDone);
  EXPECT_EQ(read, image);
  EXPECT_EQ(withoutFourthByte(BankLoads(f)), expected);

  f.programmer.Log().Clear();
  EXPECT_EQ(VerifyFlashMemory(f.link, FlashAddressing::ExtendedByte, image, kFlash, 0, {}), kDone);
  EXPECT_EQ(withoutFourthByte(BankLoads(f)), expected);
}

// A difference in the upper bank is found at its own address, not at its twin 128 KB lower.
TEST(ExtendedAddress, VerifyFindsADifferenceAboveTheBoundaryAtItsAddress) {
  LinkFixture f("ATMega2560");
  f.OpenPort();
  const Bytes image = ImageAcrossTheBanks();
  f.Chip().flash = image;
  f.Chip().flash[kBankBytes + 5] ^= 0x01;
  Differences found;

  EXPECT_EQ(VerifyFlashMemory(f.link, FlashAddressing::ExtendedByte, image, kFlash, 0, {}, &found),
            kDifferenceFound);

  EXPECT_EQ(found.count, 1);
  ASSERT_EQ(found.listed.size(), 1u);
  EXPECT_EQ(found.listed[0].address, kBankBytes + 5);
}

// A failed Load Extended Address ends the write before anything of the page is sent.
TEST(ExtendedAddress, AFailedBankLoadFailsTheTransfer) {
  LinkFixture f("ATMega2560");
  f.OpenPort();
  f.programmer.Faults().noReplyAtFrame = 2;  // the entry is frame 1

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), ImageAcrossTheBanks(), kFlash, 128, {}),
            kTransferFailed);

  ASSERT_FALSE(f.SentFrames().empty());
  EXPECT_EQ(f.SentFrames().back(), (Bytes{0x4D, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(std::ranges::none_of(
      f.SentFrames(), [](const Bytes& frame) { return frame[0] == 0x40 || frame[0] == 0x4C; }));
}

// The chips whose 16 address bits reach all their flash never get it: their frames are as
// they always were.
TEST(ExtendedAddress, NeverSentToAChipWithSixteenBitAddresses) {
  LinkFixture f("ATMega1280");
  f.OpenPort();
  Bytes image(kBankBytes, 0x5A);

  EXPECT_EQ(WriteFlashMemory(f.link, f.Entry(), image, kBankBytes, 128, {}), kDone);
  EXPECT_EQ(VerifyFlashMemory(f.link, FlashAddressing::SixteenBit, image, kBankBytes, 0, {}),
            kDone);

  EXPECT_TRUE(BankLoads(f).empty());
}

}  // namespace
}  // namespace quintarel
