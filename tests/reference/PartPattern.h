// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quintarel {

// Four bytes as they go on the wire, first byte first; the same layout as link's Instruction.
using Frame = std::array<std::uint8_t, 4>;

// One serial programming instruction of the part database: what each of its 32 bits means.
class PartPattern {
 public:
  // The compact form "1010.1100--101x.xxxx--xxxx.xxxx--iiii.iiii", first byte's bit 7 first:
  // 0 and 1 fixed, x ignored, a address, i data in, o data out; . - _ / only separate.
  // An address bit is numbered by its place: bit k of the second byte is address bit 8 + k,
  // bit k of the third byte address bit k. A data bit is bit k of data where it is bit k of
  // its byte. Throws std::invalid_argument for anything else, or other than 32 symbols.
  static PartPattern Parse(std::string_view text);

  // Whether every bit the pattern fixes is as it fixes it.
  bool Accepts(const Frame& frame) const;
  std::uint32_t AddressIn(const Frame& frame) const;
  std::uint8_t InputIn(const Frame& frame) const;

  // How many bits the pattern fixes: where patterns overlap, the one fixing more is meant.
  int FixedBitCount() const;
  std::uint32_t AddressBits() const { return addressBits_; }
  std::uint8_t InputBits() const { return inputBits_; }
  std::uint8_t OutputBits() const { return outputBits_; }  // the data bits the reply carries

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::uint32_t fixedMask_ = 0, fixedValue_ = 0;
  std::array<int, 32> addressBitAt_{};  // by frame bit (bit 31: first byte's bit 7); -1: none
  std::uint32_t addressBits_ = 0;
  std::uint32_t inputMask_ = 0;  // the frame bits that carry input data
  std::uint8_t inputBits_ = 0, outputBits_ = 0;
};

// What a frame is meant to carry: an address (word, byte or index, as the memory counts) and
// the data it writes.
struct FrameContent {
  std::uint32_t address = 0;
  std::uint8_t data = 0;
};

// Whether the frame is the pattern's instruction and carries exactly the expected address and
// data; an expected address or data bit the pattern has no place for never matches.
bool FrameMatches(const PartPattern& pattern, const Frame& frame, FrameContent expected);

}  // namespace quintarel
