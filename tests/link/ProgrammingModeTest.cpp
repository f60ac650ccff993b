// SPDX-License-Identifier: MIT
#include <functional>

#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

using std::chrono::milliseconds;

TEST(ResetAndSync, PulsesAndEnablesUntilTheEchoOrTenTries) {
  const struct {
    const char* name;
    const char* device;
    std::function<void(LinkFixture&)> fault;
    int tries;
    SyncResult result;
    int deadlinesWaited = 0;  // replies that never came cost the whole deadline
  } cases[] = {
      {"healthy chip", "ATMega88", [](LinkFixture&) {}, 1, kInSync},
      {"two missed echoes", "ATMega88", [](LinkFixture& f) { f.Chip().syncMisses = 2; }, 3,
       kInSync},
      {"a missed echo, then a short reply", "ATMega88",
       [](LinkFixture& f) {
         f.Chip().syncMisses = 1;
         f.programmer.Faults().shortReplyAtFrame = 2;
       },
       3, kInSync, 1},
      // Nothing came back at all: nobody is there to answer a second try.
      {"no reply", "ATMega88", [](LinkFixture& f) { f.programmer.Faults().noReplyAtFrame = 1; }, 1,
       kNotInSync, 1},
      {"programmer unplugged", "ATMega88",
       [](LinkFixture& f) { f.programmer.Faults().unplugAtFrame = 1; }, 1, kNotInSync},  // at once
      {"chip out of sync", "ATMega88", [](LinkFixture& f) { f.Chip().neverSyncs = true; }, 10,
       kNotInSync},
      {"no chip", nullptr, [](LinkFixture&) {}, 10, kNotInSync},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f(c.device);
    f.OpenPort();
    c.fault(f);

    EXPECT_EQ(ResetAndSync(f.link), c.result);
    // Every try ends with the break cleared, so the chip is left in reset either way.
    EXPECT_EQ(f.Script(), Repeated(EntryTry(), c.tries));
    EXPECT_EQ(f.clock.Now(), milliseconds(50 * c.tries) + c.deadlinesWaited * kReplyDeadline);
  }
}

// Puts the chip into programming mode and, for busy cases, starts a 4.5 ms fuse write whose
// programming time has run for `elapsed` when the poll begins.
void StartFuseWrite(LinkFixture& f, milliseconds elapsed) {
  ASSERT_TRUE(f.link.port.Transfer(FrameBuffer{0xAC, 0xA0, 0x00, f.Chip().lowFuse}, 4));
  f.clock.Advance(elapsed);
}

TEST(WaitReady, PausesOnlyAfterAFirstReadyPollAndGivesUpAfterEleven) {
  // A 4.5 ms write: its time with the margin is within the ten repeats.
  const Lines poll = {"F0 00 00 00"};
  const Lines retry = {"pause 1", "F0 00 00 00"};
  const struct {
    const char* name;
    std::function<void(LinkFixture&)> setup;
    Lines script;
    LinkResult result;
  } cases[] = {
      {"ready at the first poll", [](LinkFixture&) {}, Concat({poll, {"pause 30"}}), kDone},
      {"busy three times, then ready", [](LinkFixture& f) { StartFuseWrite(f, milliseconds(2)); },
       Concat({poll, Repeated(retry, 3)}), kDone},
      {"busy at all eleven polls", [](LinkFixture& f) { f.Chip().staysBusy = true; },
       Concat({poll, Repeated(retry, 10)}), kStillBusy},
      {"first poll unanswered", [](LinkFixture& f) { f.programmer.Faults().noReplyAtFrame = 2; },
       poll, kTransferFailed},
      {"third poll answered short",
       [](LinkFixture& f) {
         f.Chip().staysBusy = true;
         f.programmer.Faults().shortReplyAtFrame = 4;
       },
       Concat({poll, Repeated(retry, 2)}), kTransferFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    f.OpenPort();
    ASSERT_EQ(ResetAndSync(f.link), kInSync);
    c.setup(f);
    f.programmer.Log().Clear();

    EXPECT_EQ(WaitReady(f.link, f.Entry().programming, 4500), c.result);
    EXPECT_EQ(f.Script(), c.script);
  }
}

TEST(WaitReady, PollsAsLongAsTheWriteMayTakeAndWaitsItOutWithoutThePoll) {
  const struct {
    const char* name;
    const char* device;
    std::int32_t writeUs;
    ReadyPause pause;
    Lines script;
  } cases[] = {
      // 16 ms with 10 % is 17.6 ms: 18 repeats.
      {"long write, polled", "ATMega162", 16000, ReadyPause::AfterFirstPoll,
       Concat({{"F0 00 00 00"}, Repeated({"pause 1", "F0 00 00 00"}, 18)})},
      {"no poll on the chip", "ATMega8", 4500, ReadyPause::AfterFirstPoll, {"pause 5"}},
      {"no poll, long write", "ATTiny12", 20000, ReadyPause::None, {"pause 22"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f(c.device);
    f.OpenPort();
    ASSERT_EQ(ResetAndSync(f.link), kInSync);
    f.programmer.Log().Clear();
    f.Chip().staysBusy = true;
    EXPECT_EQ(WaitReady(f.link, f.Entry().programming, c.writeUs, c.pause),
              c.script.size() == 1 ? kDone : kStillBusy);
    EXPECT_EQ(f.Script(), c.script);
  }
}

TEST(WaitReady, FirstReadyPollGoesOnAtOnceWhereNoPauseIsAsked) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  ASSERT_EQ(ResetAndSync(f.link), kInSync);
  f.programmer.Log().Clear();
  EXPECT_EQ(WaitReady(f.link, f.Entry().programming, 3600, ReadyPause::None), kDone);
  EXPECT_EQ(f.Script(), (Lines{"F0 00 00 00"}));
}

}  // namespace
}  // namespace quintarel
