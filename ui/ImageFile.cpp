// SPDX-License-Identifier: MIT
#include "ui/ImageFile.h"

#include <QFile>
#include <algorithm>

#include "hexfile/HexReader.h"
#include "ui/Mainform.h"

namespace quintarel {

std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

FileImage LoadFileImage(const QString& name, std::int32_t capacity) {
  FileImage image;
  image.bytes.assign(std::size_t(std::max<std::int32_t>(capacity, 0)), 0xFF);
  if (name.isEmpty()) {
    image.refusal = HexRefusal::Empty;
    return image;
  }
  const HexLoadResult loaded =
      LoadHexImage(FilePath(name), image.bytes.data(), std::int64_t(image.bytes.size()));
  image.length = Length32(loaded);
  image.refusal = loaded.refusal;
  image.invalidLine = loaded.invalidLine;
  return image;
}

// Both windows show these in the main window's words, so they are translated there.
QString RefusalMessage(const FileImage& image, const QString& name) {
  switch (image.refusal) {
    case HexRefusal::None:
      return {};
    case HexRefusal::NoSuchFile:
      return TForm1::tr("Cannot open file %1: no such file").arg(name);
    case HexRefusal::PermissionDenied:
      return TForm1::tr("Cannot open file %1: permission denied").arg(name);
    case HexRefusal::NotRegularFile:
      return TForm1::tr("Cannot open file %1: not a regular file").arg(name);
    case HexRefusal::TooLarge:
      return TForm1::tr("Cannot open file %1: too large").arg(name);
    case HexRefusal::ReadFailed:
      return TForm1::tr("Cannot read file %1").arg(name);
    case HexRefusal::Empty:
      return TForm1::tr("File is empty");
    case HexRefusal::InvalidLine:
      return TForm1::tr("Line %1 of the file is not a valid Intel HEX record")
          .arg(image.invalidLine);
    case HexRefusal::WrongChecksum:
      return TForm1::tr("Line %1 of the file has a wrong checksum").arg(image.invalidLine);
    case HexRefusal::NoEndRecord:
      return TForm1::tr("The file has no end record and may be incomplete");
  }
  return {};
}

QString NotRegularTargetMessage(const QString& name) {
  return TForm1::tr("Cannot write file %1: not a regular file").arg(name);
}

QString FileNotWrittenMessage() {
  return TForm1::tr("The file could not be written");
}

}  // namespace quintarel
