// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "devices/DeviceTable.h"
#include "link/ChipBytes.h"
#include "link/Clock.h"
#include "link/MemoryTransfers.h"
#include "link/PosixSerialLine.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "tests/OpenFailureSaid.h"
#include "tests/link/StandInProgrammer.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Held = StandInProgrammer::Memories;

// What an operation gave, and whether what its success would claim is so.
struct Outcome {
  LinkResult result = kTransferFailed;
  bool claimHolds = false;
};

struct Operation {
  const char* name;
  std::function<Outcome(ProgrammerLink&, StandInProgrammer&)> run;
  LinkResult withoutFault = kDone;
};

const DeviceEntry& Chip() {
  return *FindDeviceByName("ATMega88");
}

const Operation kOperations[] = {
    {"read fuses",
     [](ProgrammerLink& link, StandInProgrammer& peer) {
       std::array<std::uint8_t, 3> read{};
       const LinkResult result = ReadFuseBytes(link, Chip(), read);
       const Held held = peer.Held();
       return Outcome{result, read == std::array<std::uint8_t, 3>{
                                          held.high, held.low, std::uint8_t(held.extended | 0xF8)}};
     }},
    {"read flash",
     [](ProgrammerLink& link, StandInProgrammer& peer) {
       Bytes buffer(32, 0x00);
       const LinkResult result =
           ReadFlashMemory(link, FlashAddressing::SixteenBit, buffer, 32, 32, {});
       const Held held = peer.Held();
       return Outcome{result, buffer == Bytes(held.flash.begin(), held.flash.begin() + 32)};
     }},
    {"read eeprom",
     [](ProgrammerLink& link, StandInProgrammer& peer) {
       Bytes buffer(8, 0x00);
       const LinkResult result = ReadEepromMemory(link, buffer, 8, 8, {});
       const Held held = peer.Held();
       return Outcome{result, buffer == Bytes(held.eeprom.begin(), held.eeprom.begin() + 8)};
     }},
    // The image is the chip's EEPROM a byte behind, as a reply sent twice would shift it.
    {"verify eeprom",
     [](ProgrammerLink& link, StandInProgrammer& peer) {
       const Held held = peer.Held();
       const Bytes image{held.eeprom[0], held.eeprom[0], held.eeprom[1], held.eeprom[2]};
       return Outcome{VerifyEepromMemory(link, image, 4, 4, {}), false};
     },
     kDifferenceFound},
    {"write eeprom",
     [](ProgrammerLink& link, StandInProgrammer& peer) {
       const Bytes image{0x10, 0x20, 0x30, 0x40};
       const LinkResult result = WriteEepromMemory(link, Chip(), image, 4, 4, {});
       const Held held = peer.Held();
       return Outcome{result, Bytes(held.eeprom.begin(), held.eeprom.begin() + 4) == image};
     }},
};

const StandInFault kFaults[] = {
    StandInFault::None,      StandInFault::NoReply,    StandInFault::Short,
    StandInFault::OneStray,  StandInFault::ThreeStray, StandInFault::Garbage,
    StandInFault::Late,      StandInFault::Unplug,     StandInFault::NeverSync,
    StandInFault::StuckBusy, StandInFault::Repeated,
};

struct RunResult {
  Outcome outcome;
  bool portFreeAfterwards = false;
  TransferFailure lastFailure = TransferFailure::None;
};

RunResult RunOnce(const Operation& operation, StandInFault fault, int atFrame) {
  StandInProgrammer peer(fault, atFrame);
  PosixLineOpener opener;
  SteadyClock clock;
  ProgrammerLink link(opener, clock);
  OpenFailure reason;
  std::unique_ptr<SerialLine> line = opener.Open(peer.Path(), reason);
  RunResult run;
  if (!line) {
    ADD_FAILURE() << "cannot open " << peer.Path() << ": " << reason;
    return run;
  }
  link.port.Adopt(std::move(line));
  run.outcome = operation.run(link, peer);
  run.lastFailure = link.port.LastFailure();
  link.port.Close();
  run.portFreeAfterwards =
      fault == StandInFault::Unplug || opener.Open(peer.Path(), reason) != nullptr;
  return run;
}

// The program's own POSIX line against a programmer that is not the project's emulator, with
// one fault at the second and at the third frame of each operation: a success is never
// claimed for what is not so, and the port is free for the next program afterwards. The runs
// go side by side, so that their deadlines overlap.
TEST(StandInFaults, NoFaultOnTheRealLineGivesASuccessThatIsNotSo) {
  struct Case {
    const Operation* operation;
    StandInFault fault;
    int atFrame;
    RunResult run;
  };
  std::vector<Case> cases;
  for (const Operation& operation : kOperations) {
    for (const StandInFault fault : kFaults) {
      for (const int atFrame : {2, 3}) {
        cases.push_back({&operation, fault, atFrame, {}});
      }
    }
  }
  std::vector<std::thread> runs;
  for (Case& c : cases) {
    runs.emplace_back([&c] { c.run = RunOnce(*c.operation, c.fault, c.atFrame); });
  }
  for (std::thread& run : runs) {
    run.join();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation->name) + ", fault " + std::to_string(int(c.fault)) +
                 " at frame " + std::to_string(c.atFrame));
    if (c.run.outcome.result == kDone) {
      EXPECT_TRUE(c.run.outcome.claimHolds) << "a success that is not so";
    }
    if (c.fault == StandInFault::None) {
      EXPECT_EQ(c.run.outcome.result, c.operation->withoutFault);
    }
    EXPECT_TRUE(c.run.portFreeAfterwards);
    if (c.fault == StandInFault::Unplug) {
      EXPECT_EQ(c.run.lastFailure, TransferFailure::Vanished) << "the programmer is gone";
    }
    if (c.fault == StandInFault::Repeated && c.run.outcome.result == kTransferFailed) {
      EXPECT_EQ(c.run.lastFailure, TransferFailure::StrayInput) << "the copy waited unread";
    }
  }
}

}  // namespace
}  // namespace quintarel
