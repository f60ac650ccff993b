// SPDX-License-Identifier: MIT
#include "tests/reference/PartPattern.h"

#include <bit>
#include <stdexcept>

namespace quintarel {
namespace {

std::uint32_t Word(const Frame& frame) {
  return std::uint32_t(frame[0]) << 24 | std::uint32_t(frame[1]) << 16 |
         std::uint32_t(frame[2]) << 8 | frame[3];
}

bool IsSeparator(char c) {
  return c == '.' || c == '-' || c == '_' || c == '/';
}

}  // namespace

PartPattern PartPattern::Parse(std::string_view text) {
  PartPattern pattern;
  pattern.text_ = std::string(text);
  pattern.addressBitAt_.fill(-1);
  int symbol = 0;
  for (char c : text) {
    if (IsSeparator(c)) {
      continue;
    }
    if (symbol == 32) {
      throw std::invalid_argument("more than 32 bits in \"" + pattern.text_ + "\"");
    }
    const int frameBit = 31 - symbol;
    const int byte = symbol / 8;
    const int bitInByte = frameBit % 8;
    const std::uint32_t mask = std::uint32_t(1) << frameBit;
    switch (c) {
      case '0':
      case '1':
        pattern.fixedMask_ |= mask;
        pattern.fixedValue_ |= c == '1' ? mask : 0;
        break;
      case 'x':
        break;
      case 'a':
        if (byte != 1 && byte != 2) {
          throw std::invalid_argument("address bit outside the second and third byte in \"" +
                                      pattern.text_ + "\"");
        }
        pattern.addressBitAt_[std::size_t(frameBit)] = byte == 1 ? 8 + bitInByte : bitInByte;
        pattern.addressBits_ |= std::uint32_t(1) << pattern.addressBitAt_[std::size_t(frameBit)];
        break;
      case 'i':
        pattern.inputMask_ |= mask;
        pattern.inputBits_ = std::uint8_t(pattern.inputBits_ | 1 << bitInByte);
        break;
      case 'o':
        pattern.outputBits_ = std::uint8_t(pattern.outputBits_ | 1 << bitInByte);
        break;
      default:
        throw std::invalid_argument(std::string("unknown bit '") + c + "' in \"" + pattern.text_ +
                                    "\"");
    }
    ++symbol;
  }
  if (symbol != 32) {
    throw std::invalid_argument("fewer than 32 bits in \"" + pattern.text_ + "\"");
  }
  return pattern;
}

bool PartPattern::Accepts(const Frame& frame) const {
  return (Word(frame) & fixedMask_) == fixedValue_;
}

int PartPattern::FixedBitCount() const {
  return std::popcount(fixedMask_);
}

std::uint32_t PartPattern::AddressIn(const Frame& frame) const {
  const std::uint32_t word = Word(frame);
  std::uint32_t address = 0;
  for (int frameBit = 0; frameBit < 32; ++frameBit) {
    const int addressBit = addressBitAt_[std::size_t(frameBit)];
    if (addressBit >= 0 && (word >> frameBit & 1) != 0) {
      address |= std::uint32_t(1) << addressBit;
    }
  }
  return address;
}

std::uint8_t PartPattern::InputIn(const Frame& frame) const {
  const std::uint32_t word = Word(frame) & inputMask_;
  std::uint8_t data = 0;
  for (int frameBit = 0; frameBit < 32; ++frameBit) {
    if ((word >> frameBit & 1) != 0) {
      data = std::uint8_t(data | 1 << frameBit % 8);
    }
  }
  return data;
}

bool FrameMatches(const PartPattern& pattern, const Frame& frame, FrameContent expected) {
  return pattern.Accepts(frame) && (expected.address & ~pattern.AddressBits()) == 0 &&
         (expected.data & ~pattern.InputBits()) == 0 &&
         pattern.AddressIn(frame) == expected.address && pattern.InputIn(frame) == expected.data;
}

}  // namespace quintarel
