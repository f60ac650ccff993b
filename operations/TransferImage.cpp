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
  return Checked(capacity, [&](std::uint8_t* bytes, std::int64_t room) {
    return LoadImageFile(file, memory, bytes, room, format);
  });
}

TransferImage ReadTransferImage(int descriptor, Memory memory, std::int32_t capacity,
                                std::optional<ImageFormat> format) {
  return Checked(capacity, [&](std::uint8_t* bytes, std::int64_t room) {
    return ReadImageFile(descriptor, memory, bytes, room, format);
  });
}

}  // namespace quintarel
