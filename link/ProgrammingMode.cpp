// SPDX-License-Identifier: MIT
#include "link/ProgrammingMode.h"

#include <algorithm>

#include "link/FrameExchange.h"
#include "link/Instructions.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

constexpr int kSyncTries = 10;
constexpr int kMinPollRepeats = 10;
constexpr int kFirstReadyPauseMs = 30;

enum class Poll { Failed, Busy, Ready };

Poll PollRdyBsy(ProgrammerPort& port) {
  if (!SendInstruction(port, instruction::PollReady())) {
    return Poll::Failed;
  }
  return (ReplyData(port) & 0x01) == 0 ? Poll::Ready : Poll::Busy;
}

}  // namespace

int WaitWithMarginMs(std::int32_t writeUs) {
  // About 10 % over the data sheet's longest time, rounded up to the next millisecond.
  const std::int64_t withMargin = std::int64_t(writeUs) * 11 / 10;
  return int((withMargin + 999) / 1000);
}

SyncResult ResetAndSync(ProgrammerLink& link) {
  for (int attempt = 0; attempt < kSyncTries; ++attempt) {
    link.port.SetBreak();
    link.clock.Sleep(20);
    link.port.ClearBreak();
    link.clock.Sleep(30);
    if (SendInstruction(link.port, instruction::ProgrammingEnable()) &&
        link.port.Reply()[2] == 0x53) {
      return kInSync;
    }
    const TransferFailure failure = link.port.LastFailure();
    if (failure == TransferFailure::NoReply || failure == TransferFailure::Vanished ||
        failure == TransferFailure::NoPort || failure == TransferFailure::Cancelled ||
        failure == TransferFailure::SettingsNotRestored) {
      break;
    }
  }
  return kNotInSync;
}

SckSearch EnterAtSckFrom(ProgrammerLink& link, int first) {
  for (int index = std::max(first, 0); index < int(kSckRates.size()); ++index) {
    if (SendSckCommand(link, kSckRates[std::size_t(index)].value) != kDone) {
      return {SckSearch::Outcome::CommandFailed};
    }
    if (ResetAndSync(link) == kInSync) {
      return {SckSearch::Outcome::Answered, index};
    }
    const TransferFailure failure = link.port.LastFailure();
    if (failure == TransferFailure::NoReply || failure == TransferFailure::Vanished) {
      break;  // nobody there to answer at any rate
    }
  }
  return {SckSearch::Outcome::NoneAnswered};
}

LinkResult EnterProgramming(ProgrammerLink& link) {
  return ResetAndSync(link) == kInSync ? kDone : kNoAnswer;
}

LinkResult WaitReady(ProgrammerLink& link, const ChipProgramming& chip, std::int32_t writeUs,
                     ReadyPause pause) {
  if (!chip.busyPoll) {
    link.clock.Sleep(WaitWithMarginMs(writeUs));
    return kDone;
  }
  Poll poll = PollRdyBsy(link.port);
  if (poll == Poll::Ready) {
    if (pause == ReadyPause::AfterFirstPoll) {
      link.clock.Sleep(kFirstReadyPauseMs);
    }
    return kDone;
  }
  const int repeats = std::max(kMinPollRepeats, WaitWithMarginMs(writeUs));
  for (int repeat = 0; repeat < repeats && poll == Poll::Busy; ++repeat) {
    link.clock.Sleep(1);
    poll = PollRdyBsy(link.port);
  }
  switch (poll) {
    case Poll::Failed:
      return kTransferFailed;
    case Poll::Ready:
      return kDone;
    case Poll::Busy:
      break;
  }
  return kStillBusy;
}

}  // namespace quintarel
