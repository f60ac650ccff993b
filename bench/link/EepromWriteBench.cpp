// SPDX-License-Identifier: MIT
// Time per byte of a 1 KB EEPROM write on a chip that answers the busy poll and on one that
// must be given its whole write time, as the programmer's exchanges and the chips' own times
// give it; the same image on both, side by side in one run.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/ForwardingLine.h"
#include "link/MemoryTransfers.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

// What one frame costs on the USB programmer: the round trip of a CDC exchange.
constexpr std::chrono::microseconds kExchange{1000};
constexpr std::int32_t kImageBytes = 1024;

// A line of the emulated programmer on which every reply takes one exchange's time.
class TimedLine final : public ForwardingLine {
 public:
  TimedLine(std::unique_ptr<SerialLine> line, VirtualClock& clock)
      : ForwardingLine(std::move(line)), clock_(clock) {}
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override {
    clock_.Advance(kExchange);
    return ForwardingLine::Read(data, n, timeout);
  }

 private:
  VirtualClock& clock_;
};

struct Measured {
  double msPerByte = 0;
  double framesPerByte = 0;
  bool landed = false;
};

Measured WriteImage(const char* device) {
  const DeviceEntry& chip = *FindDeviceByName(device);
  VirtualClock clock;
  EmulatedProgrammer programmer(clock, &chip);
  ProgrammerLink link(programmer, clock);
  OpenFailure failure;
  link.port.Adopt(std::make_unique<TimedLine>(programmer.Open("sim", failure), clock));

  std::vector<std::uint8_t> image(static_cast<std::size_t>(kImageBytes));
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = std::uint8_t(i * 7 % 255);
  }
  const auto start = clock.Now();
  const std::size_t framesBefore = programmer.Log().SentFrames().size();
  const LinkResult result = WriteEepromMemory(link, chip, image, kImageBytes, chip.eepPageSize, {});
  const auto spent = clock.Now() - start;

  Measured measured;
  measured.msPerByte = std::chrono::duration<double, std::milli>(spent).count() / kImageBytes;
  measured.framesPerByte =
      double(programmer.Log().SentFrames().size() - framesBefore) / kImageBytes;
  const auto& eeprom = programmer.Chip()->eeprom;
  measured.landed =
      result == kDone && std::equal(image.begin(), image.end(), eeprom.begin(), eeprom.end());
  return measured;
}

}  // namespace
}  // namespace quintarel

int main() {
  using namespace quintarel;
  const char* polling = "ATMega328P";
  const char* waiting = "ATMega32";
  const Measured polled = WriteImage(polling);
  const Measured waited = WriteImage(waiting);
  if (!polled.landed || !waited.landed) {
    std::fprintf(stderr, "the image did not land on both chips\n");
    return 1;
  }
  std::printf("1 KB EEPROM write, %lld us per exchange\n", (long long)kExchange.count());
  std::printf("  %-10s busy poll     %6.2f ms/byte  %5.2f frames/byte\n", polling, polled.msPerByte,
              polled.framesPerByte);
  std::printf("  %-10s fixed wait    %6.2f ms/byte  %5.2f frames/byte\n", waiting, waited.msPerByte,
              waited.framesPerByte);
  std::printf("  ratio (wait / poll): %.2f\n", waited.msPerByte / polled.msPerByte);
  return 0;
}
