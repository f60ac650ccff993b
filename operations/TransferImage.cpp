// SPDX-License-Identifier: MIT
#include "operations/TransferImage.h"

#include <algorithm>

#include "link/TransferRules.h"

namespace quintarel {

namespace {

template <typename Read>
TransferImage Checked(std::int32_t capacity, Read read) {
  const std::int32_t size = std::max<std::int32_t>(capacity, 0);
  TransferImage image;
  image.bytes.assign(std::size_t(size), 0xFF);
  image.loaded = read(image.bytes.data(), std::int64_t(size));
  image.length = Length32(image.loaded);
  if (image.loaded.refusal != HexRefusal::None) {
    image.problem = ImageProblem::FileRefused;
    return image;
  }
  switch (CheckWriteLength(image.length, size)) {
    case ImageAnswer::Transfer:
      break;
    case ImageAnswer::Empty:
      image.problem = ImageProblem::Empty;
      break;
    case ImageAnswer::TooLarge:
      image.problem = ImageProblem::TooLarge;
      break;
  }
  return image;
}

}  // namespace

TransferImage LoadTransferImage(const std::filesystem::path& file, Memory memory,
                                std::int32_t capacity, std::optional<ImageFormat> format) {
  TransferImage image = Checked(capacity, [&](std::uint8_t* bytes, std::int64_t room) {
    return LoadImageFile(file, memory, bytes, room, format);
  });
  if (memory != Memory::Eeprom || image.problem != ImageProblem::None) {
    return image;
  }
  // Read again with another fill: a byte that reads the same both times is the file's.
  std::vector<std::uint8_t> other(image.bytes.size());
  if (LoadImageFile(file, memory, other.data(), std::int64_t(other.size()), format, 0x00).refusal !=
      HexRefusal::None) {
    return image;  // the file changed between the readings: every byte counts as the file's
  }
  image.held.resize(std::size_t(image.length));
  for (std::size_t i = 0; i < image.held.size(); ++i) {
    image.held[i] = image.bytes[i] == other[i];
  }
  return image;
}

TransferImage ReadTransferImage(int descriptor, Memory memory, std::int32_t capacity,
                                std::optional<ImageFormat> format) {
  return Checked(capacity, [&](std::uint8_t* bytes, std::int64_t room) {
    return ReadImageFile(descriptor, memory, bytes, room, format);
  });
}

}  // namespace quintarel
