// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// The image files the programmer reads and writes. ELF is only read.
enum class ImageFormat {
  IntelHex,  // .hex, .eep, .ihx
  Binary,    // .bin: the memory's bytes from address 0
  SRecord,   // Motorola S-record: .srec, .s19, .s28, .s37
  Elf,       // the program avr-gcc links: .elf
};

// The memory an image is for: an ELF file holds both, and which one is read is asked for.
enum class ImageMemory { Flash, Eeprom };

// The most an ELF file may hold: avr-gcc's debugging sections make it far larger than its
// image. The text formats keep the Intel HEX reader's kLargestImageText; a binary file is at
// most the memory.
inline constexpr std::size_t kLargestElfFile = 16 * 1024 * 1024;

// The fuse bytes and the lock byte that an ELF file holds (avr-libc's FUSES and LOCKBITS, in
// its .fuse and .lock sections); each is missing where the file has none. Other formats hold
// none.
struct ImageConfigBytes {
  std::optional<std::uint8_t> low{};       // .fuse byte 0
  std::optional<std::uint8_t> high{};      // .fuse byte 1
  std::optional<std::uint8_t> extended{};  // .fuse byte 2
  std::optional<std::uint8_t> lock{};      // .lock byte 0

  bool Any() const { return low || high || extended || lock; }
  friend bool operator==(const ImageConfigBytes&, const ImageConfigBytes&) = default;
};

// What reading an image file gave: the length, the refused line and the refusal as for Intel
// HEX (HexLoadResult), with the format the file was read as and its configuration bytes.
struct ImageLoadResult : HexLoadResult {
  // None where no format was given and the file was refused before its content told one
  // (a file that could not be read, or UnknownFormat).
  std::optional<ImageFormat> format{};
  ImageConfigBytes config{};

  friend bool operator==(const ImageLoadResult&, const ImageLoadResult&) = default;
};

// The short name of a format: "hex", "bin", "srec", "elf".
std::string_view FormatName(ImageFormat format);

// The format a caller names, as --format takes it: "hex", "bin" or "srec"; none for any other
// name (ELF files are told by their content and never written).
std::optional<ImageFormat> ParseFormatName(std::string_view name);

// The format a file of that name is written in, by its extension in any case: .hex, .eep and
// .ihx Intel HEX, .bin binary, .srec, .s19, .s28 and .s37 S-record; Intel HEX for any other
// extension or none, as before there were other formats.
ImageFormat FormatFromName(const std::filesystem::path& name);

// The format a file's content says, else its name's extension (.elf too): the ELF magic
// (\x7fELF); after an optional UTF-8 byte-order mark and blank space, 'S', a digit and two
// hexadecimal digits for an S-record, ':' and two hexadecimal digits for Intel HEX. An empty or
// blank content without such an extension is taken as Intel HEX, which refuses it as empty.
// None when neither tells: such a file is not guessed to be binary.
std::optional<ImageFormat> DetectImageFormat(std::string_view content,
                                             const std::filesystem::path& name);

// Reads the named file into `image`, which has room for `capacity` bytes of `memory`: fills it
// with 0xFF, stores what the file gives for that memory and returns its length as the Intel HEX
// reader does (HexLoadResult: above the capacity for data beyond the memory, so that the file is
// refused as too large). The format is `format` where given, else the one DetectImageFormat
// tells; a file it cannot tell is refused as UnknownFormat. Only a regular file is read, of at
// most kLargestImageText bytes for a text format or binary and kLargestElfFile for ELF; for any
// other the refusal says why and the image is left untouched. A binary file's size is its
// length, so that one larger than the memory is refused as too large.
// fill: what the bytes the file does not give hold (0xFF, an erased cell's value); a caller
// that reads a file twice with two fills learns which bytes the file holds.
[[nodiscard]] ImageLoadResult LoadImageFile(const std::filesystem::path& file, ImageMemory memory,
                                            std::uint8_t* image, std::int64_t capacity,
                                            std::optional<ImageFormat> format = std::nullopt,
                                            std::uint8_t fill = 0xFF);

// The same from an open descriptor of any kind, standard input for one, read to its end. There
// is no name to tell binary content by: it is read as binary only when `format` says so.
[[nodiscard]] ImageLoadResult ReadImageFile(int descriptor, ImageMemory memory, std::uint8_t* image,
                                            std::int64_t capacity,
                                            std::optional<ImageFormat> format = std::nullopt);

// The same rules over a content held in memory, `name` asked only for its extension.
[[nodiscard]] ImageLoadResult ParseImageFile(std::string_view content,
                                             const std::filesystem::path& name, ImageMemory memory,
                                             std::uint8_t* image, std::int64_t capacity,
                                             std::optional<ImageFormat> format = std::nullopt,
                                             std::uint8_t fill = 0xFF);

// Whether this build reads ELF files: where it was built without libelf (the Windows build),
// every ELF file is refused as ElfUnavailable.
bool ElfReadingBuilt();

// The whole image of `size` bytes as a file of that format: Intel HEX as WriteHexImage writes
// it, binary as the bytes themselves, S-record as srec_cat writes the same image
// (SRecord.h). ELF, which is only read, is written as Intel HEX, as an unknown extension is.
std::string WriteImageText(ImageFormat format, const std::uint8_t* image, std::int64_t size);

}  // namespace quintarel
