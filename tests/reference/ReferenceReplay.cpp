// SPDX-License-Identifier: MIT
#include "tests/reference/ReferenceReplay.h"

#include <optional>

#include "tests/reference/FrameDescription.h"

namespace quintarel {
namespace {

bool IsConfigMemory(const std::string& memory) {
  return memory == "fuse" || memory == "lfuse" || memory == "hfuse" || memory == "efuse" ||
         memory == "lock";
}

// Flash instructions address words; the byte is low or high by the instruction.
std::uint32_t ByteAddress(std::uint32_t word, const std::string& instruction) {
  return 2 * word + (instruction.ends_with("_hi") ? 1 : 0);
}

// The one instruction that fixes the most bits, as the ATtiny26's high fuse read (58 08) is
// meant rather than its lock read, which ignores the second byte; null if there is none.
const PartInstruction* Meant(const std::vector<PartInstruction>& accepting) {
  const PartInstruction* meant = nullptr;
  bool tie = false;
  for (const PartInstruction& instruction : accepting) {
    const int fixed = instruction.pattern->FixedBitCount();
    if (meant == nullptr || fixed > meant->pattern->FixedBitCount()) {
      meant = &instruction;
      tie = false;
    } else if (fixed == meant->pattern->FixedBitCount()) {
      tie = true;
    }
  }
  return tie ? nullptr : meant;
}

class Replay {
 public:
  explicit Replay(const Part& part) : part_(part) {}

  void Step(const Frame& frame) {
    const std::vector<PartInstruction> accepting = InstructionsAccepting(part_, frame);
    const PartInstruction* meant = Meant(accepting);
    if (meant == nullptr) {
      run_.unclear.push_back(FrameText(frame) + ": " + DescribeFrame(part_, frame));
      return;
    }
    const std::string name = meant->name;
    const PartPattern& pattern = *meant->pattern;
    const std::size_t space = name.find(' ');
    const std::string memory = space == std::string::npos ? "" : name.substr(0, space);
    const std::string instruction = name.substr(space + 1);
    const std::uint32_t address = pattern.AddressIn(frame);
    const std::uint8_t data = pattern.InputIn(frame);

    if (name == "pgm_enable") {
      // A chip just entered holds no bank that the host may count on.
      bank_.reset();
    } else if (name == "chip_erase") {
      run_.erased = true;
    } else if (IsConfigMemory(memory)) {
      if (instruction == "write") {
        run_.configWritten[memory] = data;
      } else if (instruction == "read") {
        run_.configRead.push_back(memory);
      }
    } else if (memory == "flash") {
      Flash(instruction, address, data);
    } else if (memory == "eeprom") {
      if (instruction == "write") {
        run_.eeprom[address] = data;
      } else if (instruction == "read") {
        run_.eepromRead.push_back(address);
      }
    }
  }

  ReplayedRun Result() const { return run_; }

 private:
  void Flash(const std::string& instruction, std::uint32_t address, std::uint8_t data) {
    if (instruction == "load_ext_addr") {
      bank_ = address;
      return;
    }
    const bool banked = part_.Memory("flash")->Instruction("load_ext_addr") != nullptr;
    const bool needsBank = instruction.starts_with("read") || instruction == "writepage";
    if (banked && needsBank) {
      if (!bank_) {
        run_.unclear.push_back("flash " + instruction + " with no load_ext_addr since pgm_enable");
        return;
      }
      address |= *bank_ << 16;
    }
    if (instruction.starts_with("read")) {
      run_.flashRead.push_back(ByteAddress(address, instruction));
    } else if (instruction.starts_with("write_")) {
      run_.flash[ByteAddress(address, instruction)] = data;
    } else if (instruction.starts_with("loadpage")) {
      pageBuffer_[ByteAddress(address, instruction)] = data;
    } else if (instruction == "writepage") {
      // Some parts mark the word within the page as address; the chip ignores it.
      const std::uint32_t pageWords = std::uint32_t(part_.Memory("flash")->pageSize / 2);
      const std::uint32_t first = address & ~(pageWords - 1);
      for (const auto& [offset, byte] : pageBuffer_) {
        run_.flash[2 * first + offset] = byte;
      }
      pageBuffer_.clear();
    }
  }

  const Part& part_;
  ReplayedRun run_;
  std::map<std::uint32_t, std::uint8_t> pageBuffer_;  // by byte offset in the page
  // The flash bank of load_ext_addr, bits 23..16 of the word address; none since pgm_enable.
  std::optional<std::uint32_t> bank_;
};

}  // namespace

ReplayedRun ReplayFrames(const Part& part, std::span<const Frame> frames) {
  Replay replay(part);
  for (const Frame& frame : frames) {
    replay.Step(frame);
  }
  return replay.Result();
}

}  // namespace quintarel
