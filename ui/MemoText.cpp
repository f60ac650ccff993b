// SPDX-License-Identifier: MIT
#include "ui/MemoText.h"

#include "hexfile/FileReplacement.h"
#include "hexfile/HexListing.h"
#include "hexfile/RegularFileText.h"
#include "ui/ImageFile.h"

namespace quintarel {

QString MemoTextOfFile(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

QByteArray FileTextOfMemo(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.replace("\n", "\r\n");
  return bytes;
}

QString MemoListing(const std::uint8_t* image, std::int64_t size) {
  QString text;
  ForEachHexImageLine(image, size, [&text](std::string_view line) {
    text += QString::fromLatin1(line.data(), qsizetype(line.size()));
    text += u'\n';
  });
  return text;
}

MemoFileRead ReadMemoFile(const QString& path, std::string& content) {
  switch (ReadRegularFileText(FilePath(path), kLargestMemoFile, content)) {
    case FileReadProblem::None:
      return MemoFileRead::Done;
    case FileReadProblem::TooLarge:
      return MemoFileRead::TooLarge;
    default:
      return MemoFileRead::CannotOpen;
  }
}

MemoFileSave SaveMemoFile(const QString& path, const QString& text) {
  FileReplacement replacement(FilePath(path));
  const QByteArray bytes = FileTextOfMemo(text);
  if (replacement.Ready() &&
      replacement.Commit(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
    return {};
  }
  return {replacement.Problem(), replacement.Error()};
}

}  // namespace quintarel
