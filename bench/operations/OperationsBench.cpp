// SPDX-License-Identifier: MIT
// Whole operations as the windows and programmer-cli run them, over the real POSIX serial line
// against a stand-in programmer on a pseudo-terminal whose replies take a chosen round trip,
// each beside its floor: the frames it needs (OperationFloor.h, checked against what the
// stand-in answered) for the time they spent on the line, and the pauses the chip's facts call
// for at their nominal length. What the ratio shows above 1 is what the link adds between
// frames: the routines' own work and pauses that run over.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/operations/LineTimeOpener.h"
#include "bench/operations/OperationFloor.h"
#include "bench/operations/TimedStandIn.h"
#include "devices/DeviceTable.h"
#include "link/ChipBytes.h"
#include "link/Clock.h"
#include "link/MemoryTransfers.h"
#include "link/OperationBracket.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using SteadyTime = std::chrono::steady_clock;
using std::chrono::duration;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Parts of the memories, so that a run takes seconds; the floors are those of the same parts.
constexpr std::int32_t kFlashBytes = 2048;
constexpr std::int32_t kEepromBytes = 128;
constexpr int kPausePairs = 40;

const char* const kChips[] = {"ATTiny13", "ATMega328P", "ATMega128"};
const microseconds kRoundTrips[] = {microseconds(200), microseconds(1000)};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "operations-bench: %s\n", what.c_str());
  std::exit(1);
}

double Ms(nanoseconds time) {
  return duration<double, std::milli>(time).count();
}

// Never 0xFF, but at every fourth byte where blankEveryFourth is set: there a blank chip
// already holds the byte.
Bytes Pattern(std::int32_t size, int seed, bool blankEveryFourth) {
  Bytes bytes(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool blank = blankEveryFourth && i % 4 == 3;
    bytes[i] = blank ? 0xFF : std::uint8_t((i * 7 + std::size_t(seed)) % 255);
  }
  return bytes;
}

bool Holds(const Bytes& memory, const Bytes& image) {
  return std::equal(image.begin(), image.end(), memory.begin());
}

// The chip, its stand-in and the line to it, open for the whole run as the Russian edition
// keeps it.
struct Setup {
  Setup(const DeviceEntry& device, microseconds roundTrip)
      : chip(device), standIn(device, roundTrip), link(opener, clock) {
    link.portName = standIn.Path();
    link.policy = PortPolicy::KeepOpen;
    if (!ConnectProg(link)) {
      Fail("the stand-in's line did not open");
    }
  }

  const DeviceEntry& chip;
  TimedStandIn standIn;
  LineTimeOpener opener;
  SteadyClock clock;
  ProgrammerLink link;  // closed before the stand-in goes
};

struct Operation {
  const char* name;
  bool eeprom;
  std::function<Needs()> needs;  // besides the entry and the busy polls, before it runs
  std::function<LinkResult()> run;
  std::function<bool()> landed;  // what its success claims is so
};

std::vector<Operation> Operations(Setup& s, Bytes& readBack) {
  const std::int32_t flashBytes = std::min(kFlashBytes, s.chip.flashSize);
  const std::int32_t eepromBytes = std::min(kEepromBytes, s.chip.eepSize);
  const Bytes flash = Pattern(flashBytes, 3, false);
  const Bytes eeprom = Pattern(eepromBytes, 5, true);
  const auto writeEeprom = [&s, eeprom] {
    return WriteEepromMemory(s.link, s.chip, eeprom, std::int32_t(eeprom.size()),
                             std::int32_t(eeprom.size()), {});
  };
  const auto eepromNeeds = [&s, eeprom] {
    return EepromWriteNeeds(s.chip, eeprom, s.standIn.Eeprom());
  };
  const auto eepromLanded = [&s, eeprom] { return Holds(s.standIn.Eeprom(), eeprom); };
  return {
      {"write flash", false, [&s, flash] { return FlashWriteNeeds(s.chip, flash); },
       [&s, flash] {
         return WriteFlashMemory(s.link, s.chip, flash, std::int32_t(flash.size()),
                                 s.chip.flashPageWords, {});
       },
       [&s, flash] { return Holds(s.standIn.Flash(), flash); }},
      {"verify flash", false, [flash] { return ReadNeeds(std::int32_t(flash.size())); },
       [&s, flash] {
         return VerifyFlashMemory(s.link, s.chip.programming.flashAddressing, flash,
                                  std::int32_t(flash.size()), 0, {});
       },
       [] { return true; }},
      {"read flash", false, [flash] { return ReadNeeds(std::int32_t(flash.size())); },
       [&s, &readBack, flash] {
         readBack.assign(flash.size(), 0x00);
         return ReadFlashMemory(s.link, s.chip.programming.flashAddressing, readBack,
                                std::int32_t(flash.size()), 0, {});
       },
       [&readBack, flash] { return readBack == flash; }},
      {"write eeprom", true, eepromNeeds, writeEeprom, eepromLanded},
      {"write eeprom, all held", true, eepromNeeds, writeEeprom, eepromLanded},
      {"verify eeprom", true, [eeprom] { return ReadNeeds(std::int32_t(eeprom.size())); },
       [&s, eeprom] {
         return VerifyEepromMemory(s.link, eeprom, std::int32_t(eeprom.size()), 0, {});
       },
       [] { return true; }},
      {"read eeprom", true, [eeprom] { return ReadNeeds(std::int32_t(eeprom.size())); },
       [&s, &readBack, eeprom] {
         readBack.assign(eeprom.size(), 0x00);
         return ReadEepromMemory(s.link, readBack, std::int32_t(eeprom.size()), 0, {});
       },
       [&readBack, eeprom] { return readBack == eeprom; }},
  };
}

void CheckSignature(Setup& s) {
  std::array<std::uint8_t, 3> signature{};
  LinkResult result = kTransferFailed;
  RunOperation(s.link, FinalBreak::Yes, [&] {
    result = EnterProgramming(s.link) == kDone ? ReadSignatureBytes(s.link, signature) : kNoAnswer;
  });
  if (result != kDone ||
      FindDeviceBySignature(signature[0], signature[1], signature[2]) != &s.chip) {
    Fail(std::string("the stand-in was not taken for ") + std::string(s.chip.name));
  }
}

struct Worst {
  double all = 0;
  double eeprom = 0;
};

void RunChip(const DeviceEntry& chip, microseconds roundTrip, Worst& worst) {
  Setup s(chip, roundTrip);
  CheckSignature(s);
  Bytes readBack;
  for (const Operation& operation : Operations(s, readBack)) {
    Needs needs = EntryNeeds();
    needs += operation.needs();
    const StandInCounts before = s.standIn.Counts();
    const nanoseconds lineBefore = s.opener.Spent();
    LinkResult result = kTransferFailed;
    const auto start = SteadyTime::now();
    RunOperation(s.link, FinalBreak::Yes, [&] { result = operation.run(); });
    const nanoseconds spent = SteadyTime::now() - start;
    const nanoseconds onLine = s.opener.Spent() - lineBefore;
    const StandInCounts answered = s.standIn.Counts() - before;

    const std::string what = std::string(chip.name) + " " + operation.name;
    if (result != kDone || !operation.landed()) {
      Fail(what + " did not succeed");
    }
    if (answered.frames - answered.polls != needs.frames) {
      Fail(what + " sent " + std::to_string(answered.frames - answered.polls) +
           " frames besides its polls, not " + std::to_string(needs.frames));
    }
    needs += PollNeeds(answered);
    const nanoseconds floor = onLine + needs.pauses;
    const double ratio = double(spent.count()) / double(floor.count());
    worst.all = std::max(worst.all, ratio);
    if (operation.eeprom) {
      worst.eeprom = std::max(worst.eeprom, ratio);
    }
    std::printf(
        "  %-10s %-22s %5lld frames of %5.3f ms, %7.1f ms pauses: %8.1f ms, floor %8.1f ms,"
        " ratio %.4f\n",
        std::string(chip.name).c_str(), operation.name, (long long)answered.frames,
        Ms(onLine) / double(answered.frames), Ms(needs.pauses), Ms(spent), Ms(floor), ratio);
  }
}

// How far the link's pauses run over, beside a plain sleep_for, alternately.
void ComparePauses() {
  SteadyClock clock;
  constexpr milliseconds kPause{9};
  nanoseconds steady{};
  nanoseconds plain{};
  for (int i = 0; i < kPausePairs; ++i) {
    auto start = SteadyTime::now();
    clock.Sleep(int(kPause.count()));
    steady += SteadyTime::now() - start - kPause;
    start = SteadyTime::now();
    std::this_thread::sleep_for(kPause);
    plain += SteadyTime::now() - start - kPause;
  }
  const auto meanUs = [](nanoseconds total) {
    return duration<double, std::micro>(total).count() / kPausePairs;
  };
  std::printf("9 ms pauses, mean overrun: SteadyClock::Sleep %.1f us, sleep_for %.1f us\n",
              meanUs(steady), meanUs(plain));
}

}  // namespace
}  // namespace quintarel

int main() {
  using namespace quintarel;
  ComparePauses();
  Worst worst;
  for (const microseconds roundTrip : kRoundTrips) {
    std::printf("stand-in round trip %.1f ms\n", Ms(roundTrip));
    for (const char* name : kChips) {
      RunChip(*FindDeviceByName(name), roundTrip, worst);
    }
  }
  std::printf("EEPROM operations/floor worst ratio: %.4f\n", worst.eeprom);
  std::printf("operations/floor worst ratio: %.4f\n", worst.all);
  return 0;
}
