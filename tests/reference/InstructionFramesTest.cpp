// SPDX-License-Identifier: MIT
#include <set>
#include <string>

#include "link/Instructions.h"
#include "tests/reference/ChipReferenceFixture.h"
#include "tests/reference/FrameDescription.h"
#include "tests/reference/ReferenceComparison.h"

namespace quintarel {
namespace {

constexpr ConfigByte kConfigBytes[] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF,
                                       ConfigByte::LB};
// Between them every data bit is sent both ways.
constexpr std::uint8_t kDataSamples[] = {0x00, 0xFF, 0x5A, 0xA5};

// The first and last of count addresses, and two that set every address bit in between one
// way and the other; the table's sizes are powers of two.
std::set<std::int32_t> SampleAddresses(std::int32_t count) {
  const std::int32_t last = count - 1;
  return {0, last, 0x5555 & last, 0xAAAA & last};
}

// Our frame against the reference instruction meant to take it: memory "" for the part's own.
void CheckFrame(ReferenceComparison& comparison, const std::string& fact, const Part& part,
                const std::string& memory, const std::string& instruction, const Frame& frame,
                FrameContent expected) {
  const std::string name = memory.empty() ? instruction : memory + " " + instruction;
  const PartMemory* holder = memory.empty() ? nullptr : part.Memory(memory);
  const PartPattern* pattern = memory.empty()      ? part.Instruction(instruction)
                               : holder != nullptr ? holder->Instruction(instruction)
                                                   : nullptr;
  if (pattern == nullptr) {
    comparison.Check(fact, false, "the reference has no " + name);
    return;
  }
  comparison.Check(fact, FrameMatches(*pattern, frame, expected),
                   FrameText(frame) + " is not " + name + " \"" + pattern->Text() +
                       "\" with address " + Hex(expected.address) + " and data " +
                       Hex(expected.data) + "; the reference reads it as " +
                       DescribeFrame(part, frame));
}

using InstructionFrames = ChipReferenceTest;

TEST_P(InstructionFrames, ModeEraseAndIdentity) {
  ReferenceComparison comparison(Chip().name);
  CheckFrame(comparison, "ProgrammingEnable", Reference(), "", "pgm_enable",
             instruction::ProgrammingEnable(), {});
  CheckFrame(comparison, "ChipErase", Reference(), "", "chip_erase", instruction::ChipErase(), {});
  for (std::uint8_t i = 0; i < 3; ++i) {
    CheckFrame(comparison, "ReadSignature", Reference(), "signature", "read",
               instruction::ReadSignature(i), {.address = i});
  }
  for (std::uint8_t i = 0; i < Chip().calCount; ++i) {
    CheckFrame(comparison, "ReadCalibration", Reference(), "calibration", "read",
               instruction::ReadCalibration(i), {.address = i});
  }
}

// Beyond 64K words the frames carry the low 16 bits of the word address, and Load Extended
// Address the rest.
TEST_P(InstructionFrames, FlashReadsAndWrites) {
  ReferenceComparison comparison(Chip().name);
  const std::int32_t words = Chip().flashSize / 2;
  const bool extended = Chip().programming.flashAddressing == FlashAddressing::ExtendedByte;
  const std::uint32_t inFrame = extended ? 0xFFFF : 0xFFFFFFFF;
  for (std::int32_t word : SampleAddresses(words)) {
    const auto address = std::uint32_t(word) & inFrame;
    if (extended) {
      CheckFrame(comparison, "LoadExtendedAddress", Reference(), "flash", "load_ext_addr",
                 instruction::LoadExtendedAddress(word), {.address = std::uint32_t(word) >> 16});
    }
    CheckFrame(comparison, "ReadFlash", Reference(), "flash", "read_lo",
               instruction::ReadFlash(false, word), {.address = address});
    CheckFrame(comparison, "ReadFlash", Reference(), "flash", "read_hi",
               instruction::ReadFlash(true, word), {.address = address});
  }

  if (Chip().programming.flashWriting == FlashWriting::ByteWise) {
    for (std::int32_t word : SampleAddresses(words)) {
      for (std::uint8_t data : kDataSamples) {
        const FrameContent expected{std::uint32_t(word), data};
        CheckFrame(comparison, "WriteFlashByte", Reference(), "flash", "write_lo",
                   instruction::WriteFlashByte(false, word, data), expected);
        CheckFrame(comparison, "WriteFlashByte", Reference(), "flash", "write_hi",
                   instruction::WriteFlashByte(true, word, data), expected);
      }
    }
    return;
  }
  const std::int32_t pageWords = Chip().flashPageWords;
  for (std::int32_t inPage : SampleAddresses(pageWords)) {
    for (std::uint8_t data : kDataSamples) {
      const FrameContent expected{std::uint32_t(inPage), data};
      CheckFrame(comparison, "LoadFlashPage", Reference(), "flash", "loadpage_lo",
                 instruction::LoadFlashPage(false, inPage, data), expected);
      CheckFrame(comparison, "LoadFlashPage", Reference(), "flash", "loadpage_hi",
                 instruction::LoadFlashPage(true, inPage, data), expected);
    }
  }
  // The chip takes the page from the address and ignores the word within it, which the
  // reference marks don't-care on most parts and address on some.
  const PartPattern* writePage = Reference().Memory("flash") != nullptr
                                     ? Reference().Memory("flash")->Instruction("writepage")
                                     : nullptr;
  const std::uint32_t carried = writePage != nullptr ? writePage->AddressBits() : 0;
  for (std::int32_t page : SampleAddresses(words / pageWords)) {
    const std::int32_t first = page * pageWords;
    for (std::int32_t word : {first, first + pageWords - 1}) {
      const std::uint32_t inPage = std::uint32_t(word - first) & carried;
      CheckFrame(comparison, "WriteFlashPage", Reference(), "flash", "writepage",
                 instruction::WriteFlashPage(word),
                 {.address = (std::uint32_t(first) & inFrame) | inPage});
    }
  }
}

TEST_P(InstructionFrames, EepromReadsAndWrites) {
  ReferenceComparison comparison(Chip().name);
  for (std::int32_t address : SampleAddresses(Chip().eepSize)) {
    CheckFrame(comparison, "ReadEeprom", Reference(), "eeprom", "read",
               instruction::ReadEeprom(address), {.address = std::uint32_t(address)});
    for (std::uint8_t data : kDataSamples) {
      CheckFrame(comparison, "WriteEeprom", Reference(), "eeprom", "write",
                 instruction::WriteEeprom(address, data), {std::uint32_t(address), data});
    }
  }
}

// Our bits of a configuration byte travel where the reference puts its data; the bits it
// fixes are sent as it fixes them.
TEST_P(InstructionFrames, ConfigReadsAndWrites) {
  ReferenceComparison comparison(Chip().name);
  for (ConfigByte byte : kConfigBytes) {
    const ConfigInstructions& config = Chip().programming.Config(byte);
    const PartMemory* memory = Reference().Memory(ReferenceMemoryName(Reference(), byte));
    if (config.bits == 0 || memory == nullptr) {
      continue;  // a byte on one side only is a table fact, compared with the others
    }
    const std::string name(ConfigByteName(byte));
    const std::string readFact = name + " read";
    const PartPattern* read = memory->Instruction("read");
    if (read == nullptr) {
      comparison.Check(readFact, false, "the reference has no " + memory->name + " read");
    } else {
      const Frame frame = instruction::ReadConfig(config);
      comparison.Check(readFact, FrameMatches(*read, frame, {}),
                       FrameText(frame) + " is not \"" + read->Text() + "\"");
      comparison.Check(readFact, (read->OutputBits() & config.bits) == config.bits,
                       "the reply carries data bits " + Hex(read->OutputBits()) + ", ours are " +
                           Hex(config.bits));
    }

    const std::string writeFact = name + " write";
    const PartPattern* write = memory->Instruction("write");
    if (write == nullptr) {
      comparison.Check(writeFact, false, "the reference has no " + memory->name + " write");
      continue;
    }
    comparison.Check(writeFact, (write->InputBits() & config.bits) == config.bits,
                     "\"" + write->Text() + "\" takes data bits " + Hex(write->InputBits()) +
                         ", ours are " + Hex(config.bits));
    for (std::uint8_t value : kDataSamples) {
      const Frame frame = instruction::WriteConfig(config, value);
      const bool carried = (write->InputIn(frame) & config.bits) == (value & config.bits);
      comparison.Check(writeFact, write->Accepts(frame) && carried,
                       FrameText(frame) + " for " + Hex(value) + " is not \"" + write->Text() +
                           "\" carrying our bits " + Hex(config.bits));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OurChips, InstructionFrames, ::testing::ValuesIn(OurChipNames()),
                         ChipTestName);

}  // namespace
}  // namespace quintarel
