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
  const HexLoadResult loaded =
      LoadHexImage(FilePath(name), image.bytes.data(), std::int64_t(image.bytes.size()));
  image.length = Length32(loaded);
  image.invalidLine = loaded.invalidLine;
  return image;
}

// Both windows show these in the main window's words, so they are translated there.
QString InvalidLineMessage(std::int64_t line) {
  return TForm1::tr("Line %1 of the file is not a valid Intel HEX record").arg(line);
}

QString FileNotWrittenMessage() {
  return TForm1::tr("The file could not be written");
}

}  // namespace quintarel
