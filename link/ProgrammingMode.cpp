#include "link/ProgrammingMode.h"

#include "link/FrameExchange.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

constexpr int kSyncTries = 10;
constexpr int kPollRepeats = 10;

enum class Poll { Failed, Busy, Ready };

Poll PollRdyBsy(ProgrammerPort& port) {
  if (!SendInstruction(port, 0xF0, 0x00, 0x00, 0x00)) {
    return Poll::Failed;
  }
  return (ReplyData(port) & 0x01) == 0 ? Poll::Ready : Poll::Busy;
}

}  // namespace

int ResetAndSync(ProgrammerLink& link) {
  for (int attempt = 0; attempt < kSyncTries; ++attempt) {
    SetBreak(link.port);
    link.clock.Sleep(20);
    ClearBreak(link.port);
    link.clock.Sleep(30);
    if (SendInstruction(link.port, 0xAC, 0x53, 0x00, 0x00) && link.port.frame[2] == 0x53) {
      return kInSync;
    }
  }
  return kNotInSync;
}

int WaitReady(ProgrammerLink& link) {
  Poll poll = PollRdyBsy(link.port);
  if (poll == Poll::Ready) {
    link.clock.Sleep(30);
    return kDone;
  }
  for (int repeat = 0; repeat < kPollRepeats && poll == Poll::Busy; ++repeat) {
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
