// SPDX-License-Identifier: MIT
#include "operations/TransferImage.h"

#include <algorithm>

#include "hexfile/HexReader.h"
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

TransferImage LoadTransferImage(const std::filesystem::path& file, std::int32_t capacity) {
  return Checked(capacity, [&file](std::uint8_t* bytes, std::int64_t capacity) {
    return LoadHexImage(file, bytes, capacity);
  });
}

TransferImage ReadTransferImage(int descriptor, std::int32_t capacity) {
  return Checked(capacity, [descriptor](std::uint8_t* bytes, std::int64_t capacity) {
    return ReadHexImage(descriptor, bytes, capacity);
  });
}

}  // namespace quintarel
