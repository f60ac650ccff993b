// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "operations/HexText.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What stands under the file's name.
enum class Made { Text, Nothing, Folder, Fifo, TooLarge, Unreadable };

struct AwkwardFile {
  const char* what;
  Made made;
  std::string text;
  // A refused file's message, the file's name for %1; empty for a file that is programmed.
  QString refusal;
  // What avr-objcopy, which refuses a byte-order mark, is given for the same records; empty for
  // the text itself.
  std::string plainText = {};
  // For a refused text: avr-objcopy refuses it too.
  bool toolRefuses = false;
};

// gtest names a failing case by this, not by its bytes.
void PrintTo(const AwkwardFile& file, std::ostream* out) {
  *out << file.what;
}

// The record of `fields` (count, address, type and data as digits) with its checksum, and LF.
std::string Rec(const std::string& fields) {
  unsigned sum = 0;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    sum += unsigned(std::stoul(fields.substr(i, 2), nullptr, 16));
  }
  return ":" + fields + HexByteText(std::uint8_t(0x100 - (sum & 0xFF))) + "\n";
}

const std::string kData = "00112233445566778899AABBCCDDEEFF";
const std::string kEnd = ":00000001FF\n";

// The text with each LF replaced by the line ends given, in turn.
std::string WithLineEnds(std::string text, const std::vector<std::string>& ends) {
  std::string result;
  std::size_t next = 0;
  for (const char c : text) {
    if (c == '\n') {
      result += ends[next++ % ends.size()];
    } else {
      result += c;
    }
  }
  return result;
}

// Every file that avr-objcopy reads has data at address 0: its binary starts at the lowest
// address there is.
std::vector<AwkwardFile> AwkwardFiles() {
  const std::string first = Rec("10000000" + kData);
  const QString flashTooLarge =
      QStringLiteral("The file size exceeds the volume of Flash-memory of the controller");
  const QString notRegular = QStringLiteral("Cannot open file %1: not a regular file");
  std::vector<AwkwardFile> files = {
      {"records out of address order", Made::Text, Rec("10010000" + kData) + first + kEnd, {}},
      {"zero-length data record at the end",
       Made::Text,
       first + Rec("10008000" + kData) + Rec("00001000") + kEnd,
       {}},
      {"segment record", Made::Text, first + Rec("020000020010") + first + kEnd, {}},
      {"byte-order mark", Made::Text, "\xEF\xBB\xBF" + first + kEnd, {}, first + kEnd},
      {"remark line before the records",
       Made::Text,
       "; build 7\n" + first + kEnd,
       QStringLiteral("Line 1 of the file is not an Intel HEX record"),
       {},
       true},
      {"blanks before the colon",
       Made::Text,
       first + " \t" + Rec("10001000" + kData) + kEnd,
       QStringLiteral("Line 2 of the file is not an Intel HEX record"),
       {},
       true},
      {"text after the checksum",
       Made::Text,
       first.substr(0, 43) + " \t; boot\n" + kEnd,
       QStringLiteral("Line 1 of the file is not a valid Intel HEX record"),
       {},
       true},
      {"CR line ends",
       Made::Text,
       WithLineEnds(first + Rec("10001000" + kData) + kEnd, {"\r"}),
       {}},
      {"CR, LF and CR LF line ends",
       Made::Text,
       WithLineEnds(first + Rec("10001000" + kData) + kEnd, {"\r\n", "\r", "\n"}),
       {}},
      {"wrong checksum",
       Made::Text,
       first + ":10001000" + kData + "E9\n" + kEnd,
       QStringLiteral("Line 2 of the file has a wrong checksum"),
       {},
       true},
      {"no end record", Made::Text, first + Rec("10001000" + kData),
       QStringLiteral("The file has no end record and may be incomplete")},
      {"empty file", Made::Text, "", QStringLiteral("File is empty")},
      {"nothing but a byte-order mark and blank lines", Made::Text, "\xEF\xBB\xBF\r\n\r\n",
       QStringLiteral("File is empty")},
      {"record running past the end of the flash", Made::Text, Rec("101FF800" + kData) + kEnd,
       flashTooLarge},
      {"record beyond the flash before the others", Made::Text,
       Rec("10400000" + kData) + first + kEnd, flashTooLarge},
      {"no such file", Made::Nothing, {}, QStringLiteral("Cannot open file %1: no such file")},
      {"folder", Made::Folder, {}, notRegular},
      {"FIFO without a writer", Made::Fifo, {}, notRegular},
      {"file larger than any image",
       Made::TooLarge,
       {},
       QStringLiteral("Cannot open file %1: too large")},
  };
  // Root reads whatever the permissions say.
  if (::geteuid() != 0) {
    files.push_back({"file the user may not read", Made::Unreadable, first + kEnd,
                     QStringLiteral("Cannot open file %1: permission denied")});
  }
  return files;
}

Bytes Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window on an emulated ATMega8 with the device chosen and a flash that is not blank, so
// that a write that programs nothing or too little shows.
class AwkwardImageFile : public FormFixture, public ::testing::WithParamInterface<AwkwardFile> {
 protected:
  AwkwardImageFile() {
    ChooseWithoutWire("ATMega8");
    std::fill(programmer.Chip()->flash.begin(), programmer.Chip()->flash.end(), 0x5A);
  }

  std::string MakeFile(const AwkwardFile& file) const {
    const std::string path = folder.filePath(QStringLiteral("awkward.hex")).toStdString();
    switch (file.made) {
      case Made::Text:
      case Made::Unreadable:
        std::ofstream(path, std::ios::binary) << file.text;
        if (file.made == Made::Unreadable) {
          std::filesystem::permissions(path, std::filesystem::perms::none);
        }
        break;
      case Made::Nothing:
        break;
      case Made::Folder:
        std::filesystem::create_directory(path);
        break;
      case Made::Fifo:
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
      case Made::TooLarge:
        std::ofstream(path).close();
        std::filesystem::resize_file(path, kLargestImageText + 1);
        break;
    }
    return path;
  }

  // The flash as avr-objcopy reads the text: its binary from address 0, 0xFF after it.
  Bytes ToolImage(const std::string& text) {
    const std::string in = folder.filePath(QStringLiteral("plain.hex")).toStdString();
    const std::string out = folder.filePath(QStringLiteral("plain.bin")).toStdString();
    std::ofstream(in, std::ios::binary) << text;
    EXPECT_EQ(RunReferenceTool(
                  {"avr-objcopy", "-I", "ihex", "-O", "binary", "--gap-fill", "0xFF", in, out}),
              0)
        << "avr-objcopy, of binutils-avr";
    Bytes image = Content(out);
    image.resize(programmer.Chip()->flash.size(), 0xFF);
    return image;
  }

  QTemporaryDir folder;
};

// Either the file is refused with the message that names its fault, before a frame is sent,
// or the chip holds exactly what avr-objcopy reads from it and verifies against it.
TEST_P(AwkwardImageFile, IsRefusedBeforeAnythingIsSentOrProgrammedAsAvrObjcopyReadsIt) {
  const AwkwardFile& file = GetParam();
  const std::string path = MakeFile(file);
  TypeFileName("FlashFile", QString::fromStdString(path));
  const Bytes before = programmer.Chip()->flash;

  for (const char* handler : {"WriteFlash", "VerifyFlash"}) {
    programmer.Log().Clear();
    dialogs.messages.clear();
    Press(handler);
    if (!file.refusal.isEmpty()) {
      EXPECT_EQ(
          dialogs.messages,
          QStringList{
              QString(file.refusal).replace(QStringLiteral("%1"), QString::fromStdString(path))});
      EXPECT_TRUE(programmer.Log().SentFrames().empty());
      EXPECT_EQ(programmer.Chip()->flash, before);
    } else {
      EXPECT_EQ(dialogs.messages,
                QStringList{std::string_view(handler) == "WriteFlash"
                                ? QStringLiteral("Flash-memory is written successfully\n"
                                                 "Verification successful")
                                : QStringLiteral("Verification successful")});
    }
  }
  if (file.refusal.isEmpty()) {
    EXPECT_EQ(programmer.Chip()->flash,
              ToolImage(file.plainText.empty() ? file.text : file.plainText));
  } else if (file.toolRefuses) {
    EXPECT_NE(RunReferenceTool({"avr-objcopy", "-I", "ihex", "-O", "binary", path, path + ".bin"}),
              0);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AwkwardImageFile, ::testing::ValuesIn(AwkwardFiles()),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace quintarel
