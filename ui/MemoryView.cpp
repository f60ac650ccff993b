// SPDX-License-Identifier: MIT
#include "ui/MemoryView.h"

#include <algorithm>
#include <vector>

#include "devices/DeviceTable.h"
#include "hexfile/ImageFormats.h"
#include "hexfile/MemoryRows.h"
#include "ui/Flash.h"
#include "ui/ImageFile.h"

namespace quintarel {

namespace {

// The largest memory of any chip: a file's data beyond it belongs to no memory shown here.
std::int64_t LargestMemory() {
  static const std::int64_t largest = [] {
    std::int64_t size = 0;
    for (const DeviceEntry& entry : DeviceTable()) {
      size = std::max<std::int64_t>(size, entry.flashSize);
    }
    return size;
  }();
  return largest;
}

}  // namespace

QString MemoryViewText(const std::uint8_t* image, std::int64_t size) {
  return QString::fromLatin1(MemoryRows(image, size));
}

QString FileMemoryViewText(const std::string& content, const QString& name, ContentMode mode) {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(LargestMemory()));
  const ImageLoadResult loaded =
      ParseImageFile(content, FilePath(name),
                     mode == ContentMode::Flash ? ImageMemory::Flash : ImageMemory::Eeprom,
                     image.data(), std::int64_t(image.size()));
  if (loaded.refusal != HexRefusal::None) {
    return RefusalMessage(loaded, name);
  }
  if (loaded.length > std::int64_t(image.size())) {
    return TFlashForm::tr("The file holds data beyond the largest memory of any chip (%1 bytes)")
        .arg(image.size());
  }
  return MemoryViewText(image.data(), loaded.length);
}

}  // namespace quintarel
