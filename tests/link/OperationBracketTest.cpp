// SPDX-License-Identifier: MIT
#include "link/OperationBracket.h"
#include "link/PortLocation.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "tests/OpenFailureSaid.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// The bracket is what these tests watch: where a command result is cast away, only its frames
// count.

TEST(PortLocation, SettingNamesThePortElseTheSystemsDefault) {
  const struct {
    const char* setting;  // null: not set
    std::string name;
  } cases[] = {
      {nullptr, DefaultPortName()},
      {"", DefaultPortName()},
      {"/dev/ttyUSB3", "/dev/ttyUSB3"},
      {"sim:ATMega8", "sim:ATMega8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PortNameFromSetting(c.setting), c.name) << (c.setting ? c.setting : "unset");
  }
}

// The flag is not a count: the first nested operation closes the port the outer one opened,
// the outer goes on without a port, and the next nested one opens its own.
TEST(OperationBracket, NestedOperationsLeaveThePortClosed) {
  LinkFixture f("ATMega88");
  LinkResult sckWithoutPort = kDone;
  const auto nested = [&f] {
    RunOperation(f.link, FinalBreak::Yes, [&f] { (void)SendVoltageCommand(f.link, 1); });
  };

  const bool ran = RunOperation(f.link, FinalBreak::Yes, [&] {
    (void)SendSckCommand(f.link, 2);
    nested();
    sckWithoutPort = SendSckCommand(f.link, 2);
    nested();
  });

  EXPECT_TRUE(ran);
  EXPECT_EQ(sckWithoutPort, kTransferFailed);
  EXPECT_EQ(f.Script(), (Lines{"open", "EE 02", "EF 01", "break set", "close", "open", "EF 01",
                               "break set", "close"}));
  EXPECT_FALSE(f.link.port.IsOpen());
  EXPECT_FALSE(f.link.port.OpenedOnDemand());
}

TEST(OperationBracket, FinalBreakOnlyWhereTheOperationHasOne) {
  LinkFixture f("ATMega88");
  RunOperation(f.link, FinalBreak::No, [&f] { (void)SendSckCommand(f.link, 10); });
  EXPECT_EQ(f.Script(), (Lines{"open", "EE 0A", "close"}));
}

TEST(OperationBracket, PortThatCannotBeOpenedSkipsTheBodyUntilItCanBe) {
  const struct {
    const char* name;
    bool EmulatorFaults::*fault;
    const char* reason;
  } cases[] = {
      {"missing", &EmulatorFaults::noPort, "no such device"},
      {"held", &EmulatorFaults::portHeld, "held by another program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.programmer.Faults().*c.fault = true;
    bool bodyRan = false;

    EXPECT_FALSE(RunOperation(f.link, FinalBreak::Yes, [&] { bodyRan = true; }));
    EXPECT_FALSE(bodyRan);
    ASSERT_TRUE(f.link.lastOpenFailure);
    EXPECT_EQ(Said(*f.link.lastOpenFailure), c.reason);
    EXPECT_FALSE(f.link.port.OpenedOnDemand());

    f.programmer.Faults().*c.fault = false;
    EXPECT_TRUE(RunOperation(f.link, FinalBreak::Yes, [&] { bodyRan = true; }));
    EXPECT_TRUE(bodyRan);
    EXPECT_FALSE(f.link.lastOpenFailure);
    EXPECT_EQ(f.Script(), (Lines{"open refused", "open", "break set", "close"}));
  }
}

TEST(OperationBracket, UnplugMidOperationStillClosesThePort) {
  LinkFixture f("ATMega88");
  f.programmer.Faults().unplugAtFrame = 2;
  LinkResult voltage = kDone;
  RunOperation(f.link, FinalBreak::Yes, [&] {
    (void)SendSckCommand(f.link, 2);
    voltage = SendVoltageCommand(f.link, 1);
  });
  EXPECT_EQ(voltage, kTransferFailed);
  EXPECT_FALSE(f.link.port.IsOpen());
  EXPECT_FALSE(f.programmer.LineOpen());
}

// The Russian edition's rule: the port opens once and stays open, each operation runs on it
// at once and ends with the break.
TEST(OperationBracket, KeptOpenPortIsOpenedOnceAndNeverClosed) {
  LinkFixture f("ATMega88");
  f.link.policy = PortPolicy::KeepOpen;
  LinkResult withoutPort = kDone;
  RunOperation(f.link, FinalBreak::Yes, [&] { withoutPort = SendSckCommand(f.link, 2); });

  EXPECT_TRUE(ConnectProg(f.link));
  EXPECT_TRUE(ConnectProg(f.link));
  RunOperation(f.link, FinalBreak::Yes, [&f] { (void)SendSckCommand(f.link, 2); });
  RunOperation(f.link, FinalBreak::No, [&f] { (void)SendSckCommand(f.link, 10); });

  EXPECT_EQ(withoutPort, kTransferFailed);
  EXPECT_EQ(f.Script(), (Lines{"open", "EE 02", "break set", "EE 0A"}));
  EXPECT_TRUE(f.programmer.LineOpen());
  EXPECT_TRUE(f.link.port.OpenedOnDemand());
}

// Autodetect opens the port itself and ends as the bracket would: the break set, the port
// closed when it opened it or was cancelled; a port kept open and closed so counts as lost, and
// the next operation opens it again.
TEST(OperationBracket, OperationOutsideTheBracketEndsAsTheBracketWould) {
  const struct {
    const char* name;
    PortPolicy policy;
    bool cancelled;
    Lines atEnd;
    Lines nextOperation;
  } cases[] = {
      {"per operation",
       PortPolicy::ClosePerOperation,
       false,
       {"break set", "close"},
       {"open", "close"}},
      {"per operation, cancelled",
       PortPolicy::ClosePerOperation,
       true,
       {"break set", "close"},
       {"open", "close"}},
      {"kept open", PortPolicy::KeepOpen, false, {"break set"}, {}},
      {"kept open, cancelled", PortPolicy::KeepOpen, true, {"break set", "close"}, {"open"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.link.policy = c.policy;
    ASSERT_TRUE(ConnectProg(f.link));
    f.programmer.Log().Clear();
    if (c.cancelled) {
      f.link.port.Cancel();
    }

    EndOperationOutsideBracket(f.link);
    EXPECT_EQ(f.Script(), c.atEnd);
    EXPECT_EQ(f.link.port.IsOpen(), c.atEnd.back() != "close");
    EXPECT_EQ(f.link.port.LineLost(), c.policy == PortPolicy::KeepOpen && c.cancelled);

    f.link.port.ClearCancel();
    f.programmer.Log().Clear();
    EXPECT_TRUE(RunOperation(f.link, FinalBreak::No, [] {}));
    EXPECT_EQ(f.Script(), c.nextOperation);
    EXPECT_FALSE(f.link.port.LineLost()) << "a line opened again is no longer lost";
  }
}

}  // namespace
}  // namespace quintarel
