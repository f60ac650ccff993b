// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/reference/ChipReferenceFixture.h"
#include "tests/reference/FrameDescription.h"
#include "tests/reference/IoHeader.h"
#include "tests/reference/ReferenceComparison.h"

namespace quintarel {
namespace {

constexpr ConfigByte kFuses[] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF};

std::uint8_t DefaultOf(const DeviceEntry& chip, ConfigByte byte) {
  const std::string_view text = byte == ConfigByte::LF   ? chip.lfDefault
                                : byte == ConfigByte::HF ? chip.hfDefault
                                                         : chip.efDefault;
  return std::uint8_t(std::stoul(std::string(text), nullptr, 16));
}

// The header's name of a bit against our caption. It writes a few bits its own way: RSTDSBL,
// and the start-up and clock select bits of some parts run together (SUT_CKSEL4, CKSEL_SUT5).
bool SameBitName(std::string_view header, std::string_view ours) {
  if (header == ours || (header == "RSTDSBL" && ours == "RSTDISBL")) {
    return true;
  }
  const bool joint = header.starts_with("SUT_CKSEL") || header.starts_with("CKSEL_SUT");
  return joint && (ours.starts_with("SUT") || ours.starts_with("CKSEL"));
}

class HeaderFacts : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(IoHeadersInstalled())
        << "avr-libc's io headers are missing: install the avr-libc package (apt-get install "
           "avr-libc), which these tests compare with";
    chip_ = FindDeviceByName(GetParam());
    ASSERT_NE(chip_, nullptr);
  }
  const DeviceEntry& Chip() const { return *chip_; }

 private:
  const DeviceEntry* chip_ = nullptr;
};

// Every part an entry stands for whose io header avr-libc has: its signature, how many fuse
// bytes it has, which bits of each it names and how, and their defaults.
TEST_P(HeaderFacts, EachPartsHeaderAgreesWithTheEntry) {
  ReferenceComparison comparison(Chip().name);
  int headers = 0;
  for (const std::string_view part : Chip().Variants()) {
    const std::optional<IoHeader> header = LoadIoHeader(part);
    if (!header) {
      continue;
    }
    ++headers;
    const std::string of = " of " + std::string(part);
    if (header->signature) {
      comparison.Check("header signature", header->signature == Chip().signature,
                       "the header's signature" + of + " is another");
    }
    int ours = 0;
    for (ConfigByte byte : kFuses) {
      ours += Chip().programming.Has(byte) ? 1 : 0;
    }
    comparison.Check("header fuse count", header->fuseCount.value_or(ours) == ours,
                     "FUSE_MEMORY_SIZE" + of + " is " +
                         std::to_string(header->fuseCount.value_or(-1)) + ", ours " +
                         std::to_string(ours));
    for (std::size_t i = 0; i < header->fuses.size() && i < 3; ++i) {
      const ConfigByte byte = kFuses[i];
      const HeaderFuse& fuse = header->fuses[i];
      const std::string name(ConfigByteName(byte));
      const std::uint8_t bits = Chip().programming.Config(byte).bits;
      for (int bit = 0; bit < 8; ++bit) {
        const std::string& theirs = fuse.names[std::size_t(bit)];
        const std::string_view caption = Chip().Layout(byte).Caption(bit);
        comparison.Check("header " + name + " names", SameBitName(theirs, caption),
                         name + bit["01234567"] + of + ": the header's \"" + theirs +
                             "\", ours \"" + std::string(caption) + "\"");
      }
      if (fuse.defaultValue) {
        comparison.Check("header " + name + " default",
                         (*fuse.defaultValue & bits) == (DefaultOf(Chip(), byte) & bits),
                         "the header's " + Hex(*fuse.defaultValue) + of + ", ours " +
                             Hex(DefaultOf(Chip(), byte)));
      }
    }
  }
  comparison.Check("header", headers > 0, "avr-libc has no io header of any of its parts");
}

// Every part an entry stands for that the part database has is there with the entry's
// signature: an entry never stands for a part that is not its chip.
TEST_P(HeaderFacts, EachPartTheDatabaseHasCarriesTheEntrysSignature) {
  const ReferenceDatabase& database = LoadReferenceDatabase();
  ASSERT_TRUE(database.parts.has_value()) << database.problem;
  const auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const std::string_view part : Chip().Variants()) {
    for (const Part& reference : database.parts->parts) {
      if (same(reference.desc, part)) {
        EXPECT_EQ(reference.signature, Chip().signature) << part << " is " << reference.id;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OurChips, HeaderFacts, ::testing::ValuesIn(OurChipNames()), ChipTestName);

}  // namespace
}  // namespace quintarel
