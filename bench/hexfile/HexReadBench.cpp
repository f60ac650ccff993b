// SPDX-License-Identifier: MIT
// Intel HEX reading, each group of cases timed side by side (SideBySide.h).
//
// 128 KB images, the largest memory of the device table: a real avr-gcc file (fixtures/waves.hex,
// which fixtures/make-fixtures.sh builds), a random image and a pattern image, each loaded from
// its file (LoadHexImage: open, read, parse into the image) and parsed from its text in memory
// (ParseHexImage). Nothing else runs between them, so each load's text buffer comes back warm
// from the allocator; a load whose buffer is fresh from the system pays its page faults on top.
// HexFileBench times the writer.
//
// Some 16 MB of Intel HEX text, of a random image (LinearHexTextOf), against avr-objcopy -I ihex -O
// binary: both as whole processes from the same file, hex-load-bench reading, parsing and writing
// the binary image as avr-objcopy does; and the loader in this process too. The file is past the 4
// MB that LoadHexImage takes from users, so the loader reads it as LoadHexImage does but with a
// larger limit (ReadRegularFileText, then ParseHexImage).
//
// The same for Motorola S-records: the avr-gcc file as avr-objcopy -I ihex -O srec writes it,
// made as the benchmark starts, among the 128 KB cases; some 16 MB of S-record text of a random
// image (SRecordImageText: S2 records of 32 bytes, as srec_cat writes them), hex-load-bench srec
// against avr-objcopy -I srec -O binary.
//
// The last lines give the avr-gcc file's load times and the 16 MB throughput ratios.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/hexfile/BenchImages.h"
#include "bench/hexfile/ProcessRun.h"
#include "bench/hexfile/SideBySide.h"
#include "hexfile/HexReader.h"
#include "hexfile/ImageFormats.h"
#include "hexfile/RegularFileText.h"
#include "hexfile/SRecord.h"

namespace quintarel {
namespace {

constexpr std::int64_t kFlashBytes = 131072;
// 93 blocks of 64 KB: 16.0 MB of text in 16-byte records.
constexpr std::int64_t kLargeImageBytes = 93 * 65536;
// 101 blocks of 64 KB: 15.9 MB of text in 32-byte S2 records.
constexpr std::int64_t kLargeSRecordImageBytes = 101 * 65536;
constexpr std::size_t kLargestBenchText = std::size_t{1} << 30;
constexpr int kSmallRounds = 301;
constexpr int kLargeRounds = 21;

struct Case {
  std::string name;
  std::size_t textBytes;
  std::function<void()> run;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "hex-read-bench: %s\n", what.c_str());
  std::exit(1);
}

// The temporary files made so far, removed as the program ends: std::exit, which a failed run
// calls, destroys this list too.
class TempFiles {
 public:
  ~TempFiles() {
    for (const std::filesystem::path& path : paths_) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
  const std::filesystem::path& Add(const std::string& ending) {
    paths_.push_back(std::filesystem::temp_directory_path() /
                     ("quintarel-hexfile-bench-" + std::to_string(::getpid()) + ending));
    return paths_.back();
  }

 private:
  std::vector<std::filesystem::path> paths_;
};

std::filesystem::path TempFile(const std::string& ending) {
  static TempFiles files;
  return files.Add(ending);
}

std::string ReadText(const std::filesystem::path& path) {
  std::string text;
  if (ReadRegularFileText(path, kLargestBenchText, text) != FileReadProblem::None) {
    Fail("cannot read " + path.string());
  }
  return text;
}

void Require(const HexLoadResult& loaded, const std::string& what) {
  if (loaded.refusal != HexRefusal::None) {
    Fail(what + " was refused");
  }
}

std::vector<double> TimeAndPrint(const std::vector<Case>& cases, int rounds) {
  std::vector<std::function<void()>> runs;
  for (const Case& c : cases) {
    runs.push_back(c.run);
  }
  const std::vector<double> medians = MedianSecondsSideBySide(runs, rounds);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::printf("  %-62s %9.3f ms %8.1f MB/s of text\n", cases[i].name.c_str(), medians[i] * 1e3,
                double(cases[i].textBytes) / medians[i] / 1e6);
  }
  return medians;
}

using TextParser = HexLoadResult (*)(std::string_view, std::uint8_t*, std::int64_t);

// One image's text as a file and in memory, loaded from the one as the programs load a file
// (its format told by its content first) and parsed from the other by `parse`.
void AddReadCases(std::vector<Case>& cases, const std::string& name,
                  const std::filesystem::path& file, const std::string& text,
                  std::vector<std::uint8_t>& image, TextParser parse = ParseHexImage) {
  cases.push_back(
      {name + ", load from the file", text.size(), [&image, file, name] {
         Require(LoadImageFile(file, ImageMemory::Flash, image.data(), std::int64_t(image.size())),
                 name);
       }});
  cases.push_back(
      {name + ", parse of the text in memory", text.size(), [&image, &text, name, parse] {
         Require(parse(text, image.data(), std::int64_t(image.size())), name);
       }});
}

// The 16 MB S-record cases, the two processes and the loader in this process; their medians in
// that order.
std::vector<double> TimeLargeSRecord() {
  const std::string text =
      SRecordImageText(RandomImage(kLargeSRecordImageBytes).data(), kLargeSRecordImageBytes);
  const std::filesystem::path file = TempFile("-large.srec");
  const std::filesystem::path loaderOut = TempFile("-srec-loader.bin");
  const std::filesystem::path objcopyOut = TempFile("-srec-objcopy.bin");
  if (!WriteTextFile(file, text)) {
    Fail("cannot write the 16 MB S-record file");
  }
  std::vector<std::uint8_t> image(kLargeSRecordImageBytes);
  const std::vector<Case> cases = {
      {"loader process: hex-load-bench FILE CAPACITY OUT srec", text.size(),
       [&] {
         RunProcess({QUINTAREL_HEX_LOAD_BENCH, file.string(),
                     std::to_string(kLargeSRecordImageBytes), loaderOut.string(), "srec"});
       }},
      {"avr-objcopy process: -I srec -O binary FILE OUT", text.size(),
       [&] {
         RunProcess(
             {"avr-objcopy", "-I", "srec", "-O", "binary", file.string(), objcopyOut.string()});
       }},
      {"loader in process: read the file, parse", text.size(),
       [&] {
         Require(ParseSRecordImage(ReadText(file), image.data(), kLargeSRecordImageBytes),
                 "the 16 MB S-record file");
       }},
  };
  std::printf("%.1f MB of S-record text (a %.1f MB random image), %d rounds:\n",
              double(text.size()) / 1e6, double(kLargeSRecordImageBytes) / 1e6, kLargeRounds);
  const std::vector<double> medians = TimeAndPrint(cases, kLargeRounds);
  if (ReadText(loaderOut) != ReadText(objcopyOut)) {
    Fail("hex-load-bench and avr-objcopy wrote different images of the S-record file");
  }
  return medians;
}

}  // namespace
}  // namespace quintarel

int main() {
  using namespace quintarel;
  std::printf("Intel HEX reading, medians of cases run in turns; %u processors\n",
              std::thread::hardware_concurrency());

  const std::filesystem::path avrGccFile = QUINTAREL_BENCH_FIXTURES "/waves.hex";
  const std::string avrGccText = ReadText(avrGccFile);
  const std::string patternText = HexTextOf(PatternImage(kFlashBytes));
  const std::filesystem::path patternFile = TempFile("-pattern.hex");
  const std::string randomText = HexTextOf(RandomImage(kFlashBytes));
  const std::filesystem::path randomFile = TempFile("-random.hex");
  if (!WriteTextFile(patternFile, patternText) || !WriteTextFile(randomFile, randomText)) {
    Fail("cannot write the benchmark files");
  }

  std::vector<std::uint8_t> flash(kFlashBytes);
  std::vector<Case> small;
  AddReadCases(small, "avr-gcc 128 KB file (waves.hex)", avrGccFile, avrGccText, flash);
  AddReadCases(small, "random 128 KB image", randomFile, randomText, flash);
  AddReadCases(small, "pattern 128 KB image", patternFile, patternText, flash);
  const bool haveObjcopy = RunProcess({"avr-objcopy", "--version"});
  const std::filesystem::path avrGccSRecordFile = TempFile("-waves.srec");
  std::string avrGccSRecordText;
  if (haveObjcopy) {
    RunProcess({"avr-objcopy", "-I", "ihex", "-O", "srec", avrGccFile.string(),
                avrGccSRecordFile.string()});
    avrGccSRecordText = ReadText(avrGccSRecordFile);
    AddReadCases(small, "waves.srec (avr-objcopy -O srec)", avrGccSRecordFile, avrGccSRecordText,
                 flash, ParseSRecordImage);
  }
  std::printf("128 KB images, %d rounds:\n", kSmallRounds);
  const std::vector<double> smallMedians = TimeAndPrint(small, kSmallRounds);

  const std::string largeText = LinearHexTextOf(RandomImage(kLargeImageBytes));
  const std::filesystem::path largeFile = TempFile("-large.hex");
  const std::filesystem::path loaderOut = TempFile("-loader.bin");
  const std::filesystem::path objcopyOut = TempFile("-objcopy.bin");
  if (!WriteTextFile(largeFile, largeText)) {
    Fail("cannot write the 16 MB file");
  }
  std::vector<std::uint8_t> large(kLargeImageBytes);
  std::vector<Case> big;
  big.push_back({"loader process: hex-load-bench FILE CAPACITY OUT", largeText.size(), [&] {
                   RunProcess({QUINTAREL_HEX_LOAD_BENCH, largeFile.string(),
                               std::to_string(kLargeImageBytes), loaderOut.string()});
                 }});
  big.push_back({"loader in process: read the file, parse", largeText.size(), [&] {
                   Require(ParseHexImage(ReadText(largeFile), large.data(), kLargeImageBytes),
                           "the 16 MB file");
                 }});
  big.push_back({"loader in process: parse the text in memory", largeText.size(), [&] {
                   Require(ParseHexImage(largeText, large.data(), kLargeImageBytes),
                           "the 16 MB text");
                 }});
  if (haveObjcopy) {
    big.push_back({"avr-objcopy process: -I ihex -O binary FILE OUT", largeText.size(), [&] {
                     RunProcess({"avr-objcopy", "-I", "ihex", "-O", "binary", largeFile.string(),
                                 objcopyOut.string()});
                   }});
  }
  std::printf("%.1f MB of Intel HEX text (a %.1f MB random image), %d rounds:\n",
              double(largeText.size()) / 1e6, double(kLargeImageBytes) / 1e6, kLargeRounds);
  const std::vector<double> bigMedians = TimeAndPrint(big, kLargeRounds);
  // Both processes are to have done the same work: the same binary image.
  if (haveObjcopy && ReadText(loaderOut) != ReadText(objcopyOut)) {
    Fail("hex-load-bench and avr-objcopy wrote different images");
  }

  const std::vector<double> srecordMedians =
      haveObjcopy ? TimeLargeSRecord() : std::vector<double>{};

  std::printf("128 KB avr-gcc file load: %.3f ms\n", smallMedians[0] * 1e3);
  if (!haveObjcopy) {
    std::printf(
        "avr-objcopy is not installed (binutils-avr): no S-record file, no throughput "
        "ratio\n");
    return 0;
  }
  std::printf("128 KB S-record file load: %.3f ms\n", smallMedians[6] * 1e3);
  std::printf("16 MB: in-process loader (read, parse)/avr-objcopy throughput ratio: %.2f\n",
              bigMedians[3] / bigMedians[1]);
  std::printf("16 MB: loader/avr-objcopy throughput ratio: %.2f\n", bigMedians[3] / bigMedians[0]);
  std::printf("16 MB S-record: loader/avr-objcopy throughput ratio: %.2f\n",
              srecordMedians[1] / srecordMedians[0]);
  return 0;
}
