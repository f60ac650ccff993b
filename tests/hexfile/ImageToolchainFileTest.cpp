// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hexfile/ImageFormats.h"
#include "hexfile/SRecord.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kFixtures = QUINTAREL_HEX_FIXTURES;

std::string Fixture(const std::string& name) {
  return kFixtures + "/" + name;
}

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes BytesOf(const std::string& content) {
  return {content.begin(), content.end()};
}

void Write(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// The image a memory of `capacity` bytes holds after `raw` was written from address 0.
Bytes Padded(const Bytes& raw, std::int64_t capacity) {
  Bytes padded(std::size_t(capacity), 0xFF);
  std::copy(raw.begin(), raw.end(), padded.begin());
  return padded;
}

struct ToolchainCase {
  const char* file;
  ImageMemory memory;
  std::int64_t capacity;
  const char* imageFile;  // avr-objcopy's binary image of the same sections
  ImageFormat format;
};

// The files avr-objcopy made of the programs' ELF files, and those ELF files themselves
// (fixtures/make-fixtures.sh): formats.elf is an ATmega328P program with .data loaded after
// .text, an EEPROM variable, fuses and lock bits; far.elf has a table above 64 KB.
const ToolchainCase kToolchainFiles[] = {
    {"formats.elf", ImageMemory::Flash, 32768, "formats.bin", ImageFormat::Elf},
    {"formats.hex", ImageMemory::Flash, 32768, "formats.bin", ImageFormat::IntelHex},
    {"formats.srec", ImageMemory::Flash, 32768, "formats.bin", ImageFormat::SRecord},
    {"formats.bin", ImageMemory::Flash, 32768, "formats.bin", ImageFormat::Binary},
    {"formats.elf", ImageMemory::Eeprom, 1024, "formats.eep.bin", ImageFormat::Elf},
    {"formats.eep", ImageMemory::Eeprom, 1024, "formats.eep.bin", ImageFormat::IntelHex},
    {"formats.eep.srec", ImageMemory::Eeprom, 1024, "formats.eep.bin", ImageFormat::SRecord},
    {"formats.eep.bin", ImageMemory::Eeprom, 1024, "formats.eep.bin", ImageFormat::Binary},
    {"far.elf", ImageMemory::Flash, 131072, "far.bin", ImageFormat::Elf},
    {"far.hex", ImageMemory::Flash, 131072, "far.bin", ImageFormat::IntelHex},
    {"far.srec", ImageMemory::Flash, 131072, "far.bin", ImageFormat::SRecord},
    {"far.bin", ImageMemory::Flash, 131072, "far.bin", ImageFormat::Binary},
    {"far.elf", ImageMemory::Eeprom, 4096, "", ImageFormat::Elf},  // far.c has no EEPROM data
    {"blink.hex", ImageMemory::Flash, 8192, "blink.bin", ImageFormat::IntelHex},
    {"blink.eep", ImageMemory::Eeprom, 512, "blink.eep.bin", ImageFormat::IntelHex},
};

// The fuses and the lock byte that avr-objcopy takes out of formats.elf.
ImageConfigBytes FormatsConfig() {
  const std::string fuses = Content(Fixture("formats.fuse.bin"));
  const std::string lock = Content(Fixture("formats.lock.bin"));
  EXPECT_EQ(fuses.size(), 3U);
  EXPECT_EQ(lock.size(), 1U);
  return {.low = std::uint8_t(fuses.at(0)),
          .high = std::uint8_t(fuses.at(1)),
          .extended = std::uint8_t(fuses.at(2)),
          .lock = std::uint8_t(lock.at(0))};
}

ImageConfigBytes ExpectedConfig(const ToolchainCase& c) {
  return std::string_view(c.file) == "formats.elf" ? FormatsConfig() : ImageConfigBytes{};
}

void ExpectRead(const ToolchainCase& c, const ImageLoadResult& loaded, const Bytes& image) {
  const Bytes raw = *c.imageFile != '\0' ? BytesOf(Content(Fixture(c.imageFile))) : Bytes{};
  EXPECT_EQ(loaded.refusal, HexRefusal::None);
  EXPECT_EQ(loaded.invalidLine, 0);
  EXPECT_EQ(loaded.length, std::int64_t(raw.size()));
  EXPECT_EQ(loaded.format, c.format);
  EXPECT_EQ(loaded.config, ExpectedConfig(c));
  EXPECT_EQ(image, Padded(raw, c.capacity));
}

TEST(LoadImageFile, ReadsEveryToolchainFileToAvrObjcopysBinaryImage) {
  // The fixtures hold what they should: the fuses avr/fuse.h was given and LB_MODE_3.
  EXPECT_EQ(FormatsConfig(),
            (ImageConfigBytes{.low = 0xE2, .high = 0xD9, .extended = 0xFD, .lock = 0xFC}));
  for (const ToolchainCase& c : kToolchainFiles) {
    SCOPED_TRACE(std::string(c.file) + (c.memory == ImageMemory::Flash ? " flash" : " EEPROM"));
    Bytes image(std::size_t(c.capacity), 0x55);
    ExpectRead(c, LoadImageFile(Fixture(c.file), c.memory, image.data(), c.capacity), image);
  }
}

// Standard input has no name: every format is told by its content, and binary is read only
// when the caller says so.
TEST(ReadImageFile, ReadsEveryToolchainFileFromADescriptor) {
  for (const ToolchainCase& c : kToolchainFiles) {
    SCOPED_TRACE(c.file);
    const bool binary = c.format == ImageFormat::Binary;
    for (const bool named : {true, false}) {
      if (!binary && !named) {
        continue;
      }
      const int descriptor = ::open(Fixture(c.file).c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(descriptor, 0);
      Bytes image(std::size_t(c.capacity), 0x55);
      const ImageLoadResult loaded =
          ReadImageFile(descriptor, c.memory, image.data(), c.capacity,
                        binary && named ? std::optional(ImageFormat::Binary) : std::nullopt);
      ::close(descriptor);
      if (binary && !named) {
        EXPECT_EQ(loaded.refusal, HexRefusal::UnknownFormat);
        EXPECT_EQ(loaded.format, std::nullopt);
      } else {
        ExpectRead(c, loaded, image);
      }
    }
  }
}

TEST(ReadImageFile, ReadsAnElfFileFromAPipe) {
  const std::string elf = Content(Fixture("formats.elf"));
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], elf.data(), elf.size()), ssize_t(elf.size()));  // within its buffer
  ::close(ends[1]);
  Bytes image(1024, 0x55);
  const ImageLoadResult loaded = ReadImageFile(ends[0], ImageMemory::Eeprom, image.data(), 1024);
  ::close(ends[0]);
  ExpectRead(kToolchainFiles[4], loaded, image);
}

std::int64_t SizeOf(const std::string& file) {
  return std::int64_t(std::filesystem::file_size(Fixture(file)));
}

// srec_cat writes what avr-objcopy does not: 32-byte records, a count record (S5) and, without
// a start address, no end record; S2 or S3 records where asked for.
TEST(LoadImageFile, ReadsWhatSrecCatWritesOfTheRawImages) {
  for (const char* rawFile : {"formats.bin", "far.bin"}) {
    for (const char* addressLength :
         {"-address-length=2", "-address-length=3", "-address-length=4"}) {
      for (const bool start : {false, true}) {
        SCOPED_TRACE(std::string(rawFile) + " " + addressLength + (start ? " with an end" : ""));
        TempPath srec(".s37");
        std::vector<std::string> command = {"srec_cat",  Fixture(rawFile), "-binary",    "-o",
                                            srec.path(), "-motorola",      addressLength};
        if (start) {
          command.push_back("-execution-start-address=0");
        }
        ASSERT_EQ(RunReferenceTool(command), 0) << "srec_cat, of srecord";
        const std::string text = Content(srec.path());
        EXPECT_EQ(text.find("S9") != std::string::npos || text.find("S8") != std::string::npos ||
                      text.find("S7") != std::string::npos,
                  start);
        Bytes image(131072, 0x55);
        const ImageLoadResult loaded =
            LoadImageFile(srec.path(), ImageMemory::Flash, image.data(), 131072);
        EXPECT_EQ(loaded.refusal, HexRefusal::None);
        EXPECT_EQ(loaded.length, SizeOf(rawFile));
        EXPECT_EQ(image, Padded(BytesOf(Content(Fixture(rawFile))), 131072));
      }
    }
  }
}

struct WrittenImage {
  const char* rawFile;
  std::int64_t size;  // the memory that the image fills
};

// Images the size of a whole memory, as a read writes them: below 64 KB, exactly 64 KB (the
// last size with 16-bit addresses), and above.
const WrittenImage kWrittenImages[] = {
    {"formats.bin", 32768}, {"far.bin", 65536}, {"far.bin", 131072}, {"formats.eep.bin", 1024}};

Bytes ImageOf(const WrittenImage& written) {
  Bytes raw = BytesOf(Content(Fixture(written.rawFile)));
  raw.resize(std::min(raw.size(), std::size_t(written.size)));
  return Padded(raw, written.size);
}

// The S-record writer writes what srec_cat writes of the same binary image, word for word.
TEST(WriteImageText, SRecordIsWhatSrecCatWritesOfTheSameImage) {
  for (const WrittenImage& written : kWrittenImages) {
    SCOPED_TRACE(std::string(written.rawFile) + " in " + std::to_string(written.size));
    const Bytes image = ImageOf(written);
    TempPath raw(".bin");
    TempPath srec(".srec");
    Write(raw.path(), std::string(image.begin(), image.end()));
    ASSERT_EQ(
        RunReferenceTool({"srec_cat", raw.path(), "-binary", "-o", srec.path(), "-motorola",
                          "-header", "", "-execution-start-address", "0",
                          written.size <= 0x10000 ? "-address-length=2" : "-address-length=3"}),
        0)
        << "srec_cat, of srecord";
    EXPECT_EQ(WriteImageText(ImageFormat::SRecord, image.data(), written.size),
              Content(srec.path()));
  }
}

struct ToolFormat {
  ImageFormat format;
  const char* srecCat;     // srec_cat's name of the format
  const char* avrObjcopy;  // avr-objcopy's (BFD's)
};

// What each writer writes, read back by srec_cat and by avr-objcopy, is the image.
TEST(WriteImageText, EveryWrittenFormatReadsBackThroughTheReferenceTools) {
  const ToolFormat formats[] = {{ImageFormat::IntelHex, "-intel", "ihex"},
                                {ImageFormat::Binary, "-binary", "binary"},
                                {ImageFormat::SRecord, "-motorola", "srec"}};
  for (const ToolFormat& tool : formats) {
    for (const WrittenImage& written : kWrittenImages) {
      SCOPED_TRACE(std::string(FormatName(tool.format)) + " of " + written.rawFile + " in " +
                   std::to_string(written.size));
      const Bytes image = ImageOf(written);
      TempPath file(".image");
      TempPath bySrecCat(".srec_cat.bin");
      TempPath byObjcopy(".objcopy.bin");
      Write(file.path(), WriteImageText(tool.format, image.data(), written.size));
      ASSERT_EQ(RunReferenceTool(
                    {"srec_cat", file.path(), tool.srecCat, "-o", bySrecCat.path(), "-binary"}),
                0)
          << "srec_cat, of srecord";
      ASSERT_EQ(RunReferenceTool({"avr-objcopy", "-I", tool.avrObjcopy, "-O", "binary", file.path(),
                                  byObjcopy.path()}),
                0)
          << "avr-objcopy, of binutils-avr";
      EXPECT_EQ(BytesOf(Content(bySrecCat.path())), image);
      EXPECT_EQ(BytesOf(Content(byObjcopy.path())), image);
    }
  }
}

// The lines of a text, each with its line end, to take apart and put together again.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line + "\n");
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
  }
  return text;
}

std::string WithoutLine(const std::string& text, std::size_t index) {
  std::vector<std::string> lines = Lines(text);
  lines.erase(lines.begin() + std::ptrdiff_t(index));
  return Joined(lines);
}

std::string WithLine(const std::string& text, std::size_t index, const std::string& line) {
  std::vector<std::string> lines = Lines(text);
  lines.at(index) = line;
  return Joined(lines);
}

// formats.elf with the 16-bit field at `offset` of its header (little-endian) set to `value`.
std::string PatchedElf(std::size_t offset, std::uint16_t value) {
  std::string elf = Content(Fixture("formats.elf"));
  elf.at(offset) = char(value & 0xFF);
  elf.at(offset + 1) = char(value >> 8);
  return elf;
}

struct BadFile {
  const char* what;
  const char* ending;
  std::string content;
  HexRefusal refusal;
  std::int64_t line;
};

constexpr std::size_t kElfType = 16;
constexpr std::size_t kElfMachine = 18;

TEST(LoadImageFile, SaysWhyABadFileOfEachFormatIsRefused) {
  using enum HexRefusal;
  const std::string elf = Content(Fixture("formats.elf"));
  const std::string srec = Content(Fixture("formats.srec"));  // CR LF, as avr-objcopy writes
  const Bytes flash = Padded(BytesOf(Content(Fixture("formats.bin"))), 256);
  const std::string written = WriteImageText(ImageFormat::SRecord, flash.data(), 256);
  std::string wrongDigit = Lines(srec).at(2);
  wrongDigit.at(20) = wrongDigit.at(20) == '0' ? '1' : '0';
  std::vector<BadFile> files = {
      {"ELF cut within its header", ".elf", elf.substr(0, 20), DamagedElf, 0},
      {"ELF cut after its header", ".elf", elf.substr(0, 52), DamagedElf, 0},
      {"ELF cut within its program headers", ".elf", elf.substr(0, 100), DamagedElf, 0},
      {"ELF cut within its sections", ".elf", elf.substr(0, elf.size() / 2), DamagedElf, 0},
      {"ELF cut by one byte", ".elf", elf.substr(0, elf.size() - 1), DamagedElf, 0},
      {"ELF without a name that says so, cut", "", elf.substr(0, elf.size() / 2), DamagedElf, 0},
      {"the build machine's object file", ".elf", Content(Fixture("host.o")), NotAvrElf, 0},
      {"ELF for another machine (x86-64)", ".elf", PatchedElf(kElfMachine, 62), NotAvrElf, 0},
      {"an AVR object file, not linked", ".elf", PatchedElf(kElfType, 1), NotAvrElf, 0},
      {"a text named .elf", ".elf", "not an ELF file\n", NotAvrElf, 0},
      {"an empty ELF file", ".elf", "", Empty, 0},
      {"S-record with a wrong checksum", ".srec", WithLine(srec, 2, wrongDigit),
       SRecordWrongChecksum, 3},
      {"S-record with a line that is no record", ".srec", WithLine(srec, 3, "S1 hello\r\n"),
       SRecordInvalidLine, 4},
      {"S-record without its end record", ".srec", WithoutLine(srec, Lines(srec).size() - 1),
       NoEndRecord, 0},
      {"S-record whose count misses a record", ".srec", WithoutLine(written, 2), SRecordWrongCount,
       std::int64_t(Lines(written).size() - 2)},
      {"unknown content, unknown name", ".dat", Content(Fixture("formats.bin")), UnknownFormat, 0},
      {"text that is no image", ".txt", "hello\n", UnknownFormat, 0},
      {"an empty binary file", ".bin", "", Empty, 0},
  };
  for (const BadFile& bad : files) {
    SCOPED_TRACE(bad.what);
    TempPath file(std::string("-bad") + bad.ending);
    Write(file.path(), bad.content);
    Bytes image(32768, 0x55);
    const ImageLoadResult loaded =
        LoadImageFile(file.path(), ImageMemory::Flash, image.data(), 32768);
    EXPECT_EQ(loaded.refusal, bad.refusal);
    EXPECT_EQ(loaded.invalidLine, bad.line);
    EXPECT_EQ(loaded.length, 0);
  }
}

// However short an ELF file is cut, it is refused: what is left of its magic says damaged,
// less than the magic is no ELF file at all.
TEST(ParseImageFile, RefusesAnElfFileCutAnywhere) {
  const std::string elf = Content(Fixture("formats.elf"));
  Bytes image(32768);
  for (std::size_t size = 1; size < elf.size(); ++size) {
    const ImageLoadResult loaded = ParseImageFile(std::string_view(elf).substr(0, size), "a.elf",
                                                  ImageMemory::Flash, image.data(), 32768);
    ASSERT_EQ(loaded.refusal, size < 4 ? HexRefusal::NotAvrElf : HexRefusal::DamagedElf)
        << "cut to " << size << " bytes";
  }
}

// An ELF file with any byte of its header, its segment table or its section table changed is
// read without a fault (the sanitizer build checks each access), and what it gives stays
// within the memory.
TEST(ParseImageFile, ReadsAnElfFileWithAnyTableByteChangedSafely) {
  const std::string elf = Content(Fixture("formats.elf"));
  std::vector<std::size_t> offsets;
  for (std::size_t k = 0; k < 52 + 5 * 32; ++k) {  // the header and the 5 segments
    offsets.push_back(k);
  }
  // The section table lies at e_shoff, a 32-bit field at byte 32 of the header.
  std::size_t sections = 0;
  for (int k = 3; k >= 0; --k) {
    sections = 256 * sections + std::uint8_t(elf.at(32 + std::size_t(k)));
  }
  ASSERT_LT(sections, elf.size());
  for (std::size_t k = sections; k < elf.size(); ++k) {
    offsets.push_back(k);
  }
  std::size_t read = 0;
  for (const std::size_t offset : offsets) {
    for (const char value : {'\x00', '\xFF', char(elf[offset] ^ 0x80)}) {
      std::string changed = elf;
      changed[offset] = value;
      Bytes image(1024, 0x55);
      const ImageLoadResult loaded =
          ParseImageFile(changed, "a.elf", ImageMemory::Flash, image.data(), 1024);
      if (loaded.refusal == HexRefusal::None) {
        ++read;
        EXPECT_GE(loaded.length, 0) << offset;
      }
    }
  }
  EXPECT_GT(read, 0U);  // not every byte matters
}

// The same limits as for Intel HEX: only regular files, and a binary file no larger than the
// memory (its size as the length, which the callers refuse as too large).
TEST(LoadImageFile, KeepsTheFileLimits) {
  Bytes image(128, 0x55);
  EXPECT_EQ(LoadImageFile("/dev/zero", ImageMemory::Flash, image.data(), 128, ImageFormat::Binary)
                .refusal,
            HexRefusal::NotRegularFile);
  EXPECT_EQ(LoadImageFile(Fixture("missing.elf"), ImageMemory::Flash, image.data(), 128).refusal,
            HexRefusal::NoSuchFile);
  EXPECT_EQ(image, Bytes(128, 0x55));
  const ImageLoadResult large =
      LoadImageFile(Fixture("formats.bin"), ImageMemory::Flash, image.data(), 128);
  EXPECT_EQ(large.refusal, HexRefusal::None);
  EXPECT_EQ(large.length, SizeOf("formats.bin"));
  EXPECT_GT(large.length, 128);
  TempPath huge(".elf");
  Write(huge.path(), "");
  std::filesystem::resize_file(huge.path(), kLargestElfFile + 1);
  EXPECT_EQ(LoadImageFile(huge.path(), ImageMemory::Flash, image.data(), 128).refusal,
            HexRefusal::TooLarge);
  const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(zero, 0);
  EXPECT_EQ(ReadImageFile(zero, ImageMemory::Flash, image.data(), 128, ImageFormat::Binary).refusal,
            HexRefusal::TooLarge);
  ::close(zero);
}

}  // namespace
}  // namespace quintarel
