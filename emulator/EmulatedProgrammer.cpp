// SPDX-License-Identifier: MIT
#include "emulator/EmulatedProgrammer.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "emulator/VirtualClock.h"

namespace quintarel {

class EmulatedLine;

namespace {

// Until the programmer is told otherwise, it shifts at its power-up rate.
constexpr std::int32_t kPowerUpSckHz = 250'000;

// The SCK command's value is 500 divided by the rate in kHz; 0 stands for 1 MHz.
std::int32_t SckHz(std::optional<std::uint8_t> value) {
  if (!value) {
    return kPowerUpSckHz;
  }
  return *value == 0 ? 1'000'000 : 500'000 / *value;
}

}  // namespace

struct EmulatedProgrammer::State {
  State(Clock& programmerClock, const DeviceEntry* device, const EmulatedBoard& board)
      : clock(programmerClock) {
    if (device != nullptr) {
      chip = std::make_unique<EmulatedChip>(*device, clock, board);
    }
  }

  void Record(WireEvent::Kind kind) {
    WireEvent event;
    event.kind = kind;
    Record(std::move(event));
  }
  void Record(WireEvent event) {
    if (logging) {
      event.at = clock.Now();
      log.Add(std::move(event));
    }
  }

  // The programmer's answer to the frame sent in the event, before faults.
  void Answer(WireEvent& event) {
    const std::vector<std::uint8_t>& data = event.sent;
    const std::size_t n = data.size();
    if (n == 4 && chip != nullptr) {
      const EmulatedChip::Reply out =
          chip->Exchange({data[0], data[1], data[2], data[3]}, SckHz(sck));
      event.reply.assign(out.bytes.begin(), out.bytes.end());
      event.undefined = out.undefined;
    } else if (n == 2 && data[0] == 0xEE) {
      sck = data[1];
      event.reply = data;
    } else if (n == 2 && data[0] == 0xEF) {
      voltage = data[1];
      event.reply = data;
    } else {
      event.reply.assign(n, 0xFF);
    }
  }

  Clock& clock;
  std::unique_ptr<EmulatedChip> chip;
  WireLog log;
  EmulatorFaults faults;
  std::optional<std::uint8_t> sck;
  std::optional<std::uint8_t> voltage;
  int framesSeen = 0;
  std::uint64_t pluggingIn = 1;  // counts the times it was plugged in: the lines' instance
  bool unplugged = false;
  bool logging = true;
  EmulatedLine* line = nullptr;
  VirtualClock* pauseClock = nullptr;
  // The clock again where it is virtual, so that a reply waited for in vain costs its time.
  VirtualClock* virtualClock = dynamic_cast<VirtualClock*>(&clock);
};

// One opening of the programmer's port. The programmer outlives or detaches it.
class EmulatedLine final : public SerialLine {
 public:
  explicit EmulatedLine(EmulatedProgrammer::State& state)
      : state_(&state), pluggingIn_(state.pluggingIn) {
    state.line = this;
  }
  ~EmulatedLine() override {
    if (state_ != nullptr) {
      state_->Record(WireEvent::Kind::Close);
      state_->line = nullptr;
    }
  }

  void Detach() { state_ = nullptr; }
  // Its programmer was unplugged while it was open.
  void Die() { dead_ = true; }

  std::size_t Write(const std::uint8_t* data, std::size_t n) override {
    if (state_ == nullptr || n == 0) {
      return 0;
    }
    State& state = *state_;
    const int number = ++state.framesSeen;
    if (state.faults.unplugAtFrame > 0 && number >= state.faults.unplugAtFrame) {
      state.unplugged = true;
    }
    WireEvent event;
    event.kind = WireEvent::Kind::Frame;
    event.sent.assign(data, data + n);
    dead_ = dead_ || state.unplugged;
    if (dead_) {
      state.Record(std::move(event));
      return 0;
    }
    state.Answer(event);
    const EmulatorFaults& faults = state.faults;
    if (number == faults.actionAtFrame && faults.action) {
      faults.action();
    }
    // A late reply lands now, ahead of this frame's own.
    pending_.insert(pending_.end(), late_.begin(), late_.end());
    late_.clear();
    if (number == faults.noReplyAtFrame) {
      event.reply.clear();
    } else if (number == faults.shortReplyAtFrame) {
      event.reply.pop_back();
    } else if (number == faults.garbageAtFrame) {
      std::fill(event.reply.begin(), event.reply.end(), 0x5A);
    } else if (number == faults.lateReplyAtFrame) {
      late_ = std::move(event.reply);
      event.reply.clear();
    }
    pending_.insert(pending_.end(), event.reply.begin(), event.reply.end());
    if (number == faults.repeatedReplyAtFrame) {
      pending_.insert(pending_.end(), event.reply.begin(), event.reply.end());
    }
    if (number == faults.strayBytesAfterFrame) {
      pending_.insert(pending_.end(), std::size_t(faults.strayByteCount), 0xA5);
    }
    state.Record(std::move(event));
    return n;
  }

  // Replies are there at once; whatever has not come by now comes, if at all, too late: the
  // wait for it costs the whole deadline.
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override {
    const std::size_t count = std::min(n, pending_.size());
    std::copy_n(pending_.begin(), count, data);
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(count));
    if (count < n && state_ != nullptr && state_->virtualClock != nullptr) {
      state_->virtualClock->Advance(timeout);
    }
    return count;
  }

  void SetBreak() override { ChangeBreak(true); }
  void ClearBreak() override { ChangeBreak(false); }
  void DiscardInput() override { pending_.clear(); }
  // A late reply has come by the time the next frame is about to go.
  bool InputWaiting() override {
    pending_.insert(pending_.end(), late_.begin(), late_.end());
    late_.clear();
    return !pending_.empty();
  }
  // A line whose programmer was unplugged never answers again.
  bool Vanished() const override { return state_ == nullptr || dead_ || state_->unplugged; }
  std::optional<LineInstance> Instance() const override {
    return LineInstance{.node = pluggingIn_};
  }

 private:
  using State = EmulatedProgrammer::State;

  void ChangeBreak(bool set) {
    if (state_ == nullptr) {
      return;
    }
    state_->Record(set ? WireEvent::Kind::SetBreak : WireEvent::Kind::ClearBreak);
    if (state_->chip != nullptr && !state_->unplugged && !dead_) {
      state_->chip->SetResetHeld(!set);
    }
  }

  State* state_;
  std::uint64_t pluggingIn_;
  std::deque<std::uint8_t> pending_;
  std::vector<std::uint8_t> late_;  // a reply past its deadline, still on its way
  bool dead_ = false;               // its programmer was unplugged while it was open
};

EmulatedProgrammer::EmulatedProgrammer(Clock& clock, const DeviceEntry* chip,
                                       const EmulatedBoard& board)
    : state_(std::make_unique<State>(clock, chip, board)) {}

EmulatedProgrammer::~EmulatedProgrammer() {
  if (state_->line != nullptr) {
    state_->line->Detach();
  }
  if (state_->pauseClock != nullptr) {
    state_->pauseClock->OnSleep(nullptr);
  }
}

std::unique_ptr<SerialLine> EmulatedProgrammer::Open(const std::string&, OpenFailure& failure) {
  State& state = *state_;
  if (state.faults.noPort || state.unplugged) {
    failure = OpenFailure(OpenFailure::Cause::NoDevice);
  } else if (state.faults.portHeld || state.line != nullptr) {
    failure = OpenFailure(OpenFailure::Cause::Held);
  } else {
    state.Record(WireEvent::Kind::Open);
    return std::make_unique<EmulatedLine>(state);
  }
  state.Record(WireEvent::Kind::OpenRefused);
  return nullptr;
}

EmulatedChip* EmulatedProgrammer::Chip() {
  return state_->chip.get();
}
WireLog& EmulatedProgrammer::Log() {
  return state_->log;
}
EmulatorFaults& EmulatedProgrammer::Faults() {
  return state_->faults;
}
std::optional<std::uint8_t> EmulatedProgrammer::SckValue() const {
  return state_->sck;
}
std::optional<std::uint8_t> EmulatedProgrammer::VoltageValue() const {
  return state_->voltage;
}
int EmulatedProgrammer::FramesSeen() const {
  return state_->framesSeen;
}

bool EmulatedProgrammer::LineOpen() const {
  return state_->line != nullptr;
}
void EmulatedProgrammer::PlugIn() {
  State& state = *state_;
  state.unplugged = false;
  state.faults.unplugAtFrame = 0;
  ++state.pluggingIn;
  state.sck.reset();
  state.voltage.reset();
}
void EmulatedProgrammer::Replug() {
  if (state_->line != nullptr) {
    state_->line->Die();
  }
  PlugIn();
}
void EmulatedProgrammer::SetLogging(bool on) {
  state_->logging = on;
}

void EmulatedProgrammer::LogPausesOf(VirtualClock& clock) {
  state_->pauseClock = &clock;
  clock.OnSleep([state = state_.get()](int milliseconds) {
    WireEvent event;
    event.kind = WireEvent::Kind::Pause;
    event.pauseMs = milliseconds;
    state->Record(std::move(event));
  });
}

}  // namespace quintarel
