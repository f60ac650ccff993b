// SPDX-License-Identifier: MIT
#include "hexfile/ImageFormats.h"

#include <algorithm>
#include <sstream>

#include "hexfile/ElfImage.h"
#include "hexfile/HexPair.h"
#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"
#include "hexfile/RegularFileText.h"
#include "hexfile/SRecord.h"

namespace quintarel {
namespace {

constexpr std::string_view kElfMagic =
    "\x7f"
    "ELF";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlankSpace = " \t\r\n";

struct NamedFormat {
  std::string_view name;
  ImageFormat format;
};

// The extensions that name a format, in lower case.
constexpr NamedFormat kExtensions[] = {
    {".hex", ImageFormat::IntelHex}, {".eep", ImageFormat::IntelHex},
    {".ihx", ImageFormat::IntelHex}, {".bin", ImageFormat::Binary},
    {".srec", ImageFormat::SRecord}, {".s19", ImageFormat::SRecord},
    {".s28", ImageFormat::SRecord},  {".s37", ImageFormat::SRecord},
    {".elf", ImageFormat::Elf},
};

// The names a caller gives a format to write or read in.
constexpr NamedFormat kFormatNames[] = {
    {"hex", ImageFormat::IntelHex},
    {"bin", ImageFormat::Binary},
    {"srec", ImageFormat::SRecord},
};

std::optional<ImageFormat> FormatOfExtension(const std::filesystem::path& name) {
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  for (const NamedFormat& named : kExtensions) {
    if (extension == named.name) {
      return named.format;
    }
  }
  return std::nullopt;
}

bool HexDigitsAt(std::string_view text, std::size_t position) {
  return HexPairValue(text, position) >= 0;
}

// What the first characters of a text say; none for anything else. Two hexadecimal digits must
// follow the record's start, so that a raw image that happens to begin with ':' (as an rjmp
// over 0x3A words does) or 'S' is not taken for text.
std::optional<ImageFormat> FormatOfText(std::string_view content) {
  if (content.starts_with(kByteOrderMark)) {
    content.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t start = content.find_first_not_of(kBlankSpace);
  if (start == std::string_view::npos) {
    return std::nullopt;
  }
  content.remove_prefix(start);
  if (content.starts_with(':') && HexDigitsAt(content, 1)) {
    return ImageFormat::IntelHex;
  }
  if (content.size() >= 2 && content[0] == 'S' && content[1] >= '0' && content[1] <= '9' &&
      HexDigitsAt(content, 2)) {
    return ImageFormat::SRecord;
  }
  return std::nullopt;
}

bool IsBlank(std::string_view content) {
  if (content.starts_with(kByteOrderMark)) {
    content.remove_prefix(kByteOrderMark.size());
  }
  return content.find_first_not_of(kBlankSpace) == std::string_view::npos;
}

ImageLoadResult Read(const HexLoadResult& loaded, std::optional<ImageFormat> format) {
  ImageLoadResult result;
  static_cast<HexLoadResult&>(result) = loaded;
  result.format = format;
  return result;
}

ImageLoadResult Refused(HexRefusal refusal, std::optional<ImageFormat> format) {
  return Read({.length = 0, .invalidLine = 0, .refusal = refusal}, format);
}

// A binary file is the memory's bytes from address 0; its length is its size, which refuses a
// file larger than the memory.
HexLoadResult ParseBinaryImage(std::string_view content, std::uint8_t* image, std::int64_t capacity,
                               std::uint8_t fill) {
  if (content.empty()) {
    return {.length = 0, .invalidLine = 0, .refusal = HexRefusal::Empty};
  }
  std::fill_n(image, capacity, fill);
  const std::int64_t size = std::int64_t(content.size());
  std::copy_n(content.begin(), std::min(size, capacity), image);
  return {.length = size, .invalidLine = 0, .refusal = HexRefusal::None};
}

}  // namespace

std::string_view FormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::IntelHex:
      return "hex";
    case ImageFormat::Binary:
      return "bin";
    case ImageFormat::SRecord:
      return "srec";
    case ImageFormat::Elf:
      return "elf";
  }
  return "hex";
}

std::optional<ImageFormat> ParseFormatName(std::string_view name) {
  for (const NamedFormat& named : kFormatNames) {
    if (name == named.name) {
      return named.format;
    }
  }
  return std::nullopt;
}

ImageFormat FormatFromName(const std::filesystem::path& name) {
  const std::optional<ImageFormat> format = FormatOfExtension(name);
  return format && *format != ImageFormat::Elf ? *format : ImageFormat::IntelHex;
}

std::optional<ImageFormat> DetectImageFormat(std::string_view content,
                                             const std::filesystem::path& name) {
  if (content.starts_with(kElfMagic)) {
    return ImageFormat::Elf;
  }
  if (const std::optional<ImageFormat> format = FormatOfText(content)) {
    return format;
  }
  if (const std::optional<ImageFormat> format = FormatOfExtension(name)) {
    return format;
  }
  if (IsBlank(content)) {
    return ImageFormat::IntelHex;
  }
  return std::nullopt;
}

ImageLoadResult ParseImageFile(std::string_view content, const std::filesystem::path& name,
                               ImageMemory memory, std::uint8_t* image, std::int64_t capacity,
                               std::optional<ImageFormat> format, std::uint8_t fill) {
  const std::optional<ImageFormat> chosen = format ? format : DetectImageFormat(content, name);
  if (!chosen) {
    return Refused(HexRefusal::UnknownFormat, std::nullopt);
  }
  if (*chosen != ImageFormat::Elf && content.size() > kLargestImageText) {
    return Refused(HexRefusal::TooLarge, *chosen);
  }
  switch (*chosen) {
    case ImageFormat::IntelHex:
      return Read(ParseHexImage(content, image, capacity, fill), *chosen);
    case ImageFormat::Binary:
      return Read(ParseBinaryImage(content, image, capacity, fill), *chosen);
    case ImageFormat::SRecord:
      return Read(ParseSRecordImage(content, image, capacity, fill), *chosen);
    case ImageFormat::Elf:
      return ParseElfImage(content, memory, image, capacity, fill);
  }
  return Refused(HexRefusal::UnknownFormat, *chosen);
}

ImageLoadResult LoadImageFile(const std::filesystem::path& file, ImageMemory memory,
                              std::uint8_t* image, std::int64_t capacity,
                              std::optional<ImageFormat> format, std::uint8_t fill) {
  std::string content;
  const FileReadProblem problem = ReadRegularFileText(file, kLargestElfFile, content);
  if (problem != FileReadProblem::None) {
    return Refused(RefusalOf(problem), format);
  }
  return ParseImageFile(content, file, memory, image, capacity, format, fill);
}

ImageLoadResult ReadImageFile(int descriptor, ImageMemory memory, std::uint8_t* image,
                              std::int64_t capacity, std::optional<ImageFormat> format) {
  std::string content;
  const FileReadProblem problem = ReadDescriptorText(descriptor, kLargestElfFile, content);
  if (problem != FileReadProblem::None) {
    return Refused(RefusalOf(problem), format);
  }
  return ParseImageFile(content, {}, memory, image, capacity, format);
}

std::string WriteImageText(ImageFormat format, const std::uint8_t* image, std::int64_t size) {
  switch (format) {
    case ImageFormat::Binary:
      return std::string(reinterpret_cast<const char*>(image),
                         std::size_t(std::max<std::int64_t>(size, 0)));
    case ImageFormat::SRecord:
      return SRecordImageText(image, size);
    case ImageFormat::IntelHex:
    case ImageFormat::Elf:
      break;
  }
  std::ostringstream text;
  static_cast<void>(WriteHexImage(text, image, size));  // a string stream takes every write
  return text.str();
}

}  // namespace quintarel
