// SPDX-License-Identifier: MIT
#include "hexfile/ElfImage.h"

#include <gelf.h>
#include <libelf.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace quintarel {
namespace {

constexpr std::string_view kElfMagic =
    "\x7f"
    "ELF";

struct ElfEnd {
  void operator()(Elf* elf) const { elf_end(elf); }
};
using ElfHandle = std::unique_ptr<Elf, ElfEnd>;

ImageLoadResult Refused(HexRefusal refusal) {
  ImageLoadResult result;
  result.format = ImageFormat::Elf;
  result.refusal = refusal;
  return result;
}

// The load address of a section: where the loadable segment that holds it is loaded (its
// physical address), as avr-objcopy takes it; a section in no such segment loads where it runs.
std::uint64_t LoadAddress(const GElf_Shdr& section, const std::vector<GElf_Phdr>& segments) {
  for (const GElf_Phdr& segment : segments) {
    const bool inFile = section.sh_offset >= segment.p_offset &&
                        section.sh_offset - segment.p_offset + section.sh_size <= segment.p_filesz;
    const bool inMemory = section.sh_addr >= segment.p_vaddr &&
                          section.sh_addr - segment.p_vaddr + section.sh_size <= segment.p_memsz;
    if (segment.p_type == PT_LOAD && inFile && inMemory) {
      return segment.p_paddr + (section.sh_addr - segment.p_vaddr);
    }
  }
  return section.sh_addr;
}

// Where a section loaded at `address` lies in `memory`; none when it lies in another one.
std::optional<std::uint64_t> MemoryOffset(ImageMemory memory, std::uint64_t address) {
  if (memory == ImageMemory::Flash && address < kElfDataStart) {
    return address;
  }
  if (memory == ImageMemory::Eeprom && address >= kElfEepromStart && address < kElfEepromEnd) {
    return address - kElfEepromStart;
  }
  return std::nullopt;
}

class ElfReader {
 public:
  ElfReader(Elf* elf, std::uint64_t size, ImageMemory memory, std::uint8_t* image,
            std::int64_t capacity, std::uint8_t fill)
      : elf_(elf), size_(size), memory_(memory), image_(image), capacity_(capacity), fill_(fill) {}

  ImageLoadResult Read() {
    GElf_Ehdr header{};
    if (gelf_getehdr(elf_, &header) == nullptr) {
      return Refused(HexRefusal::DamagedElf);
    }
    if (header.e_machine != EM_AVR || header.e_type != ET_EXEC) {
      return Refused(HexRefusal::NotAvrElf);
    }
    std::vector<GElf_Phdr> segments;
    std::size_t segmentCount = 0;
    std::size_t sectionCount = 0;
    std::size_t names = 0;
    // libelf counts no sections where their table runs past the end of the file.
    if (elf_getphdrnum(elf_, &segmentCount) != 0 || elf_getshdrnum(elf_, &sectionCount) != 0 ||
        elf_getshdrstrndx(elf_, &names) != 0 ||
        (header.e_phnum != PN_XNUM && segmentCount != header.e_phnum) ||
        (header.e_shnum != 0 && sectionCount != header.e_shnum) ||
        !Within(header.e_phoff, std::uint64_t(segmentCount) * header.e_phentsize) ||
        !Within(header.e_shoff, std::uint64_t(sectionCount) * header.e_shentsize)) {
      return Refused(HexRefusal::DamagedElf);
    }
    for (std::size_t k = 0; k < segmentCount; ++k) {
      GElf_Phdr segment{};
      if (gelf_getphdr(elf_, int(k), &segment) == nullptr) {
        return Refused(HexRefusal::DamagedElf);
      }
      segments.push_back(segment);
    }
    std::fill_n(image_, capacity_, fill_);
    ImageLoadResult result;
    result.format = ImageFormat::Elf;
    std::size_t sectionsSeen = 1;  // section 0, the null section, is not listed
    for (Elf_Scn* scn = elf_nextscn(elf_, nullptr); scn != nullptr; scn = elf_nextscn(elf_, scn)) {
      GElf_Shdr section{};
      if (gelf_getshdr(scn, &section) == nullptr ||
          (section.sh_type != SHT_NOBITS && !Within(section.sh_offset, section.sh_size))) {
        return Refused(HexRefusal::DamagedElf);
      }
      ++sectionsSeen;
      if (section.sh_type != SHT_PROGBITS || (section.sh_flags & SHF_ALLOC) == 0 ||
          section.sh_size == 0) {
        continue;
      }
      const char* name = elf_strptr(elf_, names, section.sh_name);
      const Elf_Data* data = elf_getdata(scn, nullptr);
      if (name == nullptr || data == nullptr || data->d_buf == nullptr ||
          data->d_size != section.sh_size) {
        return Refused(HexRefusal::DamagedElf);
      }
      const auto* bytes = static_cast<const std::uint8_t*>(data->d_buf);
      const std::string_view sectionName(name);
      if (sectionName == ".fuse") {
        TakeFuses(bytes, data->d_size, result.config);
      } else if (sectionName == ".lock") {
        result.config.lock = bytes[0];
      } else if (const auto offset = MemoryOffset(memory_, LoadAddress(section, segments))) {
        Store(*offset, bytes, data->d_size);
      }
    }
    if (elf_errno() != 0 || (sectionCount > 0 && sectionsSeen != sectionCount)) {
      return Refused(HexRefusal::DamagedElf);
    }
    result.length = highestEnd_;
    return result;
  }

 private:
  // avr-libc's FUSES: the low byte first, then the high and the extended, as many as the chip
  // has.
  static void TakeFuses(const std::uint8_t* bytes, std::size_t size, ImageConfigBytes& config) {
    std::optional<std::uint8_t>* const fuses[] = {&config.low, &config.high, &config.extended};
    for (std::size_t k = 0; k < std::min<std::size_t>(size, 3); ++k) {
      *fuses[k] = bytes[k];
    }
  }

  // Whether `length` bytes from `offset` lie within the file: a file cut short has tables or
  // sections that run past its end, though libelf reads what it needs of them.
  bool Within(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size_ && length <= size_ - offset;
  }

  void Store(std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
    // Bytes beyond the memory are not stored; the length they give refuses the file.
    const auto first = std::int64_t(offset);
    const std::int64_t stored = std::clamp<std::int64_t>(capacity_ - first, 0, std::int64_t(size));
    if (stored > 0) {
      std::copy_n(bytes, stored, image_ + first);
    }
    highestEnd_ = std::max(highestEnd_, first + std::int64_t(size));
  }

  Elf* elf_;
  std::uint64_t size_;
  ImageMemory memory_;
  std::uint8_t* image_;
  std::int64_t capacity_;
  std::int64_t highestEnd_ = 0;
  std::uint8_t fill_;
};

}  // namespace

ImageLoadResult ParseElfImage(std::string_view content, ImageMemory memory, std::uint8_t* image,
                              std::int64_t capacity, std::uint8_t fill) {
  if (content.empty()) {
    return Refused(HexRefusal::Empty);
  }
  if (elf_version(EV_CURRENT) == EV_NONE) {
    return Refused(HexRefusal::ReadFailed);
  }
  // libelf reads from memory it may write to; the content stays as it was given.
  std::vector<char> copy(content.begin(), content.end());
  elf_errno();  // clears an error left by an earlier file
  const ElfHandle elf(elf_memory(copy.data(), copy.size()));
  const HexRefusal unread =
      content.starts_with(kElfMagic) ? HexRefusal::DamagedElf : HexRefusal::NotAvrElf;
  if (elf == nullptr || elf_kind(elf.get()) != ELF_K_ELF) {
    return Refused(unread);
  }
  return ElfReader(elf.get(), copy.size(), memory, image, capacity, fill).Read();
}

bool ElfReadingBuilt() {
  return true;
}

}  // namespace quintarel
