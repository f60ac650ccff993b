// SPDX-License-Identifier: MIT
#include <string>

#include "tests/reference/ChipReferenceFixture.h"
#include "tests/reference/FrameDescription.h"
#include "tests/reference/ReferenceComparison.h"

namespace quintarel {
namespace {

constexpr ConfigByte kConfigBytes[] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF,
                                       ConfigByte::LB};

std::string Versus(std::int64_t ours, std::int64_t reference) {
  return "ours " + std::to_string(ours) + ", reference " + std::to_string(reference);
}

// A write must be waited for at least as long as the reference does, and a time more than
// twice as long is more likely a slip than a margin.
void CheckTime(ReferenceComparison& comparison, const std::string& fact, std::int64_t ours,
               std::int64_t reference, const std::string& what) {
  const bool shorter = ours < reference;
  comparison.Check(fact, !shorter && ours <= 2 * reference,
                   what + ": ours " + std::to_string(ours) + " us, reference " +
                       std::to_string(reference) + " us, " +
                       (shorter ? "ours shorter" : "ours more than twice as long"));
}

using TableFacts = ChipReferenceTest;

TEST_P(TableFacts, MemorySizesAndPaging) {
  ReferenceComparison comparison(Chip().name);
  const PartMemory* flash = Reference().Memory("flash");
  const PartMemory* eeprom = Reference().Memory("eeprom");
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(eeprom, nullptr);

  comparison.Check("flash size", Chip().flashSize == flash->size,
                   Versus(Chip().flashSize, flash->size));
  comparison.Check("eeprom size", Chip().eepSize == eeprom->size,
                   Versus(Chip().eepSize, eeprom->size));
  const bool byteWise = Chip().programming.flashWriting == FlashWriting::ByteWise;
  comparison.Check("flash writing", byteWise == !flash->paged,
                   byteWise ? "ours byte-wise, reference paged" : "ours paged, reference not");
  if (flash->paged) {
    comparison.Check("flash page words", Chip().flashPageWords == flash->pageSize / 2,
                     Versus(Chip().flashPageWords, flash->pageSize / 2));
    comparison.Check("flash pages", Chip().flashPages == flash->numPages,
                     Versus(Chip().flashPages, flash->numPages));
  }
  const PartMemory* calibration = Reference().Memory("calibration");
  const std::int64_t calibrationBytes = calibration != nullptr ? calibration->size : 0;
  comparison.Check("calibration count", Chip().calCount == calibrationBytes,
                   Versus(Chip().calCount, calibrationBytes));
}

TEST_P(TableFacts, ExtendedAddressExactlyWhereTheReferenceLoadsIt) {
  ReferenceComparison comparison(Chip().name);
  const PartMemory* flash = Reference().Memory("flash");
  ASSERT_NE(flash, nullptr);
  const bool theirs = flash->Instruction("load_ext_addr") != nullptr;
  const bool ours = Chip().programming.flashAddressing == FlashAddressing::ExtendedByte;
  comparison.Check("flash addressing", ours == theirs,
                   ours ? "ours loads the extended address, the reference has no load_ext_addr"
                        : "the reference has load_ext_addr, ours never sends it");
}

TEST_P(TableFacts, ConfigBytesAreExactlyTheReferenceMemories) {
  ReferenceComparison comparison(Chip().name);
  for (ConfigByte byte : kConfigBytes) {
    const std::string memory(ReferenceMemoryName(Reference(), byte));
    const bool theirs = Reference().Memory(memory) != nullptr;
    const bool ours = Chip().programming.Has(byte);
    comparison.Check(std::string(ConfigByteName(byte)) + " presence", ours == theirs,
                     ours ? "ours has bits, the reference has no " + memory
                          : "the reference has " + memory + ", ours has no bits");
  }
}

TEST_P(TableFacts, WriteTimesCoverTheReferenceDelays) {
  ReferenceComparison comparison(Chip().name);
  const WriteTimes& ours = Chip().programming.writeTimes;
  const PartMemory* flash = Reference().Memory("flash");
  const PartMemory* eeprom = Reference().Memory("eeprom");
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(eeprom, nullptr);

  CheckTime(comparison, "flash write time", ours.flashUs, flash->maxWriteDelay, "flash");
  CheckTime(comparison, "eeprom write time", ours.eepromUs, eeprom->maxWriteDelay, "eeprom");
  CheckTime(comparison, "erase time", ours.eraseUs, Reference().chipEraseDelay, "chip erase");
  // One time serves every fuse and lock byte, so it must cover each of them.
  for (ConfigByte byte : kConfigBytes) {
    const std::string memory(ReferenceMemoryName(Reference(), byte));
    if (const PartMemory* config = Reference().Memory(memory)) {
      CheckTime(comparison, "config write time", ours.configUs, config->maxWriteDelay, memory);
    }
  }
}

// Where our table lets SPIEN change, the reference's write of its fuse byte must carry the bit.
// The reference carries SPIEN as data on the newer parts too, whose data sheets say the chip
// keeps it in serial programming mode, so it can confirm a writable SPIEN but not a pinned one.
TEST_P(TableFacts, WritableSpienTravelsInTheReferenceFuseWrite) {
  const FuseBit& spien = Chip().programming.keyBits.spien;
  if (!Chip().programming.keyBits.spienWritable) {
    return;
  }
  ReferenceComparison comparison(Chip().name);
  const std::string memory(ReferenceMemoryName(Reference(), spien.byte));
  const PartMemory* fuse = Reference().Memory(memory);
  const PartPattern* write = fuse != nullptr ? fuse->Instruction("write") : nullptr;
  comparison.Check("SPIEN write", write != nullptr && (write->InputBits() & spien.mask) != 0,
                   write == nullptr
                       ? "the reference has no " + memory + " write"
                       : "\"" + write->Text() + "\" takes data bits " + Hex(write->InputBits()) +
                             ", not SPIEN " + Hex(spien.mask));
}

INSTANTIATE_TEST_SUITE_P(OurChips, TableFacts, ::testing::ValuesIn(OurChipNames()), ChipTestName);

}  // namespace
}  // namespace quintarel
