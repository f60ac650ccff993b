// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/MemoryTransfers.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

using std::chrono::milliseconds;

Bytes Pattern(std::size_t size, int seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = std::uint8_t((i * 11 + std::size_t(seed)) % 251);
  }
  return bytes;
}

// What an operation gave, and whether what its success would claim is so.
struct Outcome {
  LinkResult result;
  bool claimHolds;
};

struct Operation {
  const char* name;
  std::function<Outcome(LinkFixture&)> run;
};

// The chip's memories and fuses as every run starts them.
void Prepare(LinkFixture& f) {
  f.Chip().flash = Pattern(f.Chip().flash.size(), 1);
  f.Chip().eeprom = Pattern(f.Chip().eeprom.size(), 2);
  f.Chip().highFuse = 0xD9;
  f.Chip().lowFuse = 0xE2;
  f.Chip().lockByte = 0xFF;
}

Bytes Front(const std::vector<std::uint8_t>& memory, std::size_t n) {
  return Bytes(memory.begin(), memory.begin() + long(n));
}

std::vector<Operation> Operations() {
  return {
      {"read fuses",
       [](LinkFixture& f) {
         std::array<std::uint8_t, 3> read{};
         const LinkResult result = ReadFuseBytes(f.link, f.Entry(), read);
         const FuseBytes held{
             .high = f.Chip().highFuse, .low = f.Chip().lowFuse, .extended = f.Chip().extendedFuse};
         return Outcome{result, FusesFromReadOrder(read) == held};
       }},
      {"read lock",
       [](LinkFixture& f) {
         std::uint8_t lock = 0;
         const LinkResult result = ReadLockByte(f.link, f.Entry(), lock);
         return Outcome{result, lock == f.Chip().lockByte};
       }},
      {"read flash",
       [](LinkFixture& f) {
         Bytes buffer(64, 0x00);
         const LinkResult result =
             ReadFlashMemory(f.link, FlashAddressing::SixteenBit, buffer, 64, 32, {});
         return Outcome{result, buffer == Front(f.Chip().flash, 64)};
       }},
      {"verify eeprom that differs in its last byte",
       [](LinkFixture& f) {
         Bytes image = Front(f.Chip().eeprom, 16);
         image.back() ^= 0x01;
         return Outcome{VerifyEepromMemory(f.link, image, 16, 4, {}), false};
       }},
      {"write flash",
       [](LinkFixture& f) {
         std::fill(f.Chip().flash.begin(), f.Chip().flash.end(), 0xFF);
         const LinkResult result =
             WriteFlashMemory(f.link, f.Entry(), Pattern(128, 3), 128, 32, {});
         return Outcome{result, Front(f.Chip().flash, 128) == Pattern(128, 3)};
       }},
      {"write eeprom",
       [](LinkFixture& f) {
         const LinkResult result = WriteEepromMemory(f.link, f.Entry(), Pattern(8, 4), 8, 4, {});
         return Outcome{result, Front(f.Chip().eeprom, 8) == Pattern(8, 4)};
       }},
      {"write fuses and read them back",
       [](LinkFixture& f) {
         const FuseBytes meant{.high = 0xD1, .low = 0xE2, .extended = 0xF9};
         FuseBytes readBack;
         const LinkResult result = WriteFusesAndReadBack(f.link, f.Entry(), meant, readBack);
         // What a caller then reports as written: the read-back agreeing with what was meant.
         const bool agrees = FusesAgree(f.Entry(), meant, readBack);
         return Outcome{result == kDone && !agrees ? kDifferenceFound : result,
                        agrees && f.Chip().highFuse == 0xD1};
       }},
      {"erase",
       [](LinkFixture& f) {
         const LinkResult result = EraseChip(f.link, f.Entry());
         return Outcome{result, std::all_of(f.Chip().flash.begin(), f.Chip().flash.end(),
                                            [](std::uint8_t byte) { return byte == 0xFF; })};
       }},
  };
}

struct Fault {
  const char* name;
  std::function<void(LinkFixture&, int frame)> inject;
};

std::vector<Fault> Faults() {
  return {
      {"no reply", [](LinkFixture& f, int k) { f.programmer.Faults().noReplyAtFrame = k; }},
      {"short reply", [](LinkFixture& f, int k) { f.programmer.Faults().shortReplyAtFrame = k; }},
      {"one stray byte",
       [](LinkFixture& f, int k) { f.programmer.Faults().strayBytesAfterFrame = k; }},
      {"three stray bytes",
       [](LinkFixture& f, int k) {
         f.programmer.Faults().strayBytesAfterFrame = k;
         f.programmer.Faults().strayByteCount = 3;
       }},
      {"reply sent twice",
       [](LinkFixture& f, int k) { f.programmer.Faults().repeatedReplyAtFrame = k; }},
      {"garbage", [](LinkFixture& f, int k) { f.programmer.Faults().garbageAtFrame = k; }},
      {"late reply", [](LinkFixture& f, int k) { f.programmer.Faults().lateReplyAtFrame = k; }},
      {"unplugged", [](LinkFixture& f, int k) { f.programmer.Faults().unplugAtFrame = k; }},
      {"never in sync", [](LinkFixture& f, int) { f.Chip().neverSyncs = true; }},
      {"busy for ever", [](LinkFixture& f, int) { f.Chip().staysBusy = true; }},
  };
}

// Every operation with each fault at each of its frames, on a chip with the busy poll and one
// without: a success is never claimed for what is not so, and no run takes much longer than
// one reply deadline past the fault-free run.
TEST(FaultTable, NoFaultGivesASuccessThatIsNotSo) {
  for (const char* device : {"ATMega88", "ATMega8"}) {
    for (const Operation& operation : Operations()) {
      int frames = 0;
      std::chrono::nanoseconds faultFree{};
      {
        LinkFixture f(device);
        f.OpenPort();
        Prepare(f);
        const Outcome outcome = operation.run(f);
        ASSERT_TRUE(outcome.result == kDone ? outcome.claimHolds
                                            : outcome.result == kDifferenceFound)
            << device << ", " << operation.name;
        frames = int(f.programmer.Log().SentFrames().size());
        faultFree = f.clock.Now();
      }
      for (const Fault& fault : Faults()) {
        for (int k = 1; k <= frames + 1; ++k) {
          SCOPED_TRACE(std::string(device) + ", " + operation.name + ", " + fault.name +
                       " at frame " + std::to_string(k));
          LinkFixture f(device);
          f.OpenPort();
          Prepare(f);
          fault.inject(f, k);
          const Outcome outcome = operation.run(f);
          if (outcome.result == kDone) {
            EXPECT_TRUE(outcome.claimHolds) << "a success that is not so";
          }
          EXPECT_LE(f.clock.Now(), faultFree + kReplyDeadline + milliseconds(500));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quintarel
