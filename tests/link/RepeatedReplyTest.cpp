// SPDX-License-Identifier: MIT
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// What an operation gave, and whether what its success would claim is so.
struct Outcome {
  LinkResult result;
  bool claimHolds;
};

struct Operation {
  const char* name;
  std::function<void(EmulatedChip&)> prepare;  // the chip as the operation finds it
  std::function<Outcome(LinkFixture&)> run;
};

Bytes Front(const std::vector<std::uint8_t>& memory) {
  return Bytes(memory.begin(), memory.begin() + 4);
}

// The reads here echo alike frame after frame, so before waiting input was refused the copy of
// a reply sent twice passed for the next reply: the signature read "1E 1E 93", the EEPROM read
// its bytes shifted by one, and this verify passed on a chip holding 00 where the image has FF.
const Operation kOperations[] = {
    {"read signature", [](EmulatedChip&) {},
     [](LinkFixture& f) {
       std::array<std::uint8_t, 3> signature{};
       LinkResult result = EnterProgramming(f.link);
       if (result == kDone) {
         result = ReadSignatureBytes(f.link, signature);
       }
       return Outcome{result, signature == f.Entry().signature};
     }},
    {"read eeprom",
     [](EmulatedChip& chip) {
       chip.eeprom[0] = 0x11;
       chip.eeprom[1] = 0x22;
     },
     [](LinkFixture& f) {
       Bytes read(4, 0x00);
       const LinkResult result = ReadEepromMemory(f.link, read, 4, 0, {});
       return Outcome{result, read == Front(f.Chip().eeprom)};
     }},
    {"verify eeprom whose last byte differs", [](EmulatedChip& chip) { chip.eeprom[3] = 0x00; },
     [](LinkFixture& f) {
       return Outcome{VerifyEepromMemory(f.link, Bytes(4, 0xFF), 4, 0, {}), false};
     }},
};

bool Right(const Outcome& outcome) {
  return outcome.result == kDone ? outcome.claimHolds : outcome.result == kDifferenceFound;
}

// A reply sent twice at any frame but the last fails the operation at the next frame, unsent,
// with the waiting input named; after the last frame the copy answers nothing.
TEST(RepeatedReply, FailsTheReadsAndTheVerifyItWouldShift) {
  for (const Operation& operation : kOperations) {
    int frames = 0;
    {
      LinkFixture f("ATMega8");
      f.OpenPort();
      operation.prepare(f.Chip());
      ASSERT_TRUE(Right(operation.run(f))) << operation.name;
      frames = int(f.SentFrames().size());
    }
    for (int k = 1; k <= frames; ++k) {
      SCOPED_TRACE(std::string(operation.name) + ", reply " + std::to_string(k) + " sent twice");
      LinkFixture f("ATMega8");
      f.OpenPort();
      operation.prepare(f.Chip());
      f.programmer.Faults().repeatedReplyAtFrame = k;
      const Outcome outcome = operation.run(f);
      if (k == frames) {
        EXPECT_TRUE(Right(outcome));
        continue;
      }
      EXPECT_EQ(outcome.result, kTransferFailed);
      EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::StrayInput);
      EXPECT_EQ(int(f.SentFrames().size()), k);
    }
  }
}

}  // namespace
}  // namespace quintarel
