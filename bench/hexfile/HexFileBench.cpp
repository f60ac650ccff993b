// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"

namespace quintarel {
namespace {

// The largest memory of the device table.
constexpr std::int64_t kImageBytes = 131072;

std::vector<std::uint8_t> FullImage() {
  std::vector<std::uint8_t> image(kImageBytes);
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
  }
  return image;
}

void BM_LoadHexImage(benchmark::State& state) {
  const std::vector<std::uint8_t> image = FullImage();
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("quintarel-bench-" + std::to_string(::getpid()) + ".hex");
  {
    std::ofstream out(file, std::ios::binary);
    if (!WriteHexImage(out, image.data(), kImageBytes)) {
      state.SkipWithError("cannot write the benchmark file");
      return;
    }
  }
  std::vector<std::uint8_t> back(kImageBytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadHexImage(file, back.data(), kImageBytes));
  }
  std::filesystem::remove(file);
  state.SetBytesProcessed(state.iterations() * kImageBytes);
}
BENCHMARK(BM_LoadHexImage)->Unit(benchmark::kMillisecond);

void BM_ParseHexImage(benchmark::State& state) {
  const std::vector<std::uint8_t> image = FullImage();
  std::ostringstream out;
  if (!WriteHexImage(out, image.data(), kImageBytes)) {
    state.SkipWithError("cannot write the benchmark text");
    return;
  }
  const std::string text = out.str();
  std::vector<std::uint8_t> back(kImageBytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseHexImage(text, back.data(), kImageBytes));
  }
  state.SetBytesProcessed(state.iterations() * kImageBytes);
}
BENCHMARK(BM_ParseHexImage)->Unit(benchmark::kMillisecond);

void BM_WriteHexImage(benchmark::State& state) {
  const std::vector<std::uint8_t> image = FullImage();
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(WriteHexImage(out, image.data(), kImageBytes));
  }
  state.SetBytesProcessed(state.iterations() * kImageBytes);
}
BENCHMARK(BM_WriteHexImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintarel

BENCHMARK_MAIN();
