// SPDX-License-Identifier: MIT
#include "hexfile/PendingTemporaries.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace quintarel {
namespace {

constexpr int kTerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler, so lock-free atomics only.
std::array<std::atomic<const char*>, 8> pending{};
std::atomic<std::atomic<bool>*> cancelFlag{nullptr};
std::atomic<int> cancellingSignal{0};
static_assert(std::atomic<const char*>::is_always_lock_free);
static_assert(std::atomic<std::atomic<bool>*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

sigset_t TerminatingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kTerminatingSignals) {
    sigaddset(&signals, signal);
  }
  return signals;
}

// Only async-signal-safe calls here. The first signal while a cancel flag is set up only sets
// it. Otherwise the default action is put back: raised again, the signal ends the program as
// soon as the handler returns, with the status its sender expects.
void RemovePendingAndEnd(int signal) {
  std::atomic<bool>* cancel = cancelFlag.load();
  int none = 0;
  if (cancel != nullptr && cancellingSignal.compare_exchange_strong(none, signal)) {
    cancel->store(true);
    return;
  }
  for (std::atomic<const char*>& slot : pending) {
    if (const char* name = slot.load()) {
      ::unlink(name);
    }
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
}

}  // namespace

struct TerminatingSignalsHeld::Previous {
  sigset_t signals;
};

TerminatingSignalsHeld::TerminatingSignalsHeld() : previous_(std::make_unique<Previous>()) {
  const sigset_t signals = TerminatingSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, &previous_->signals);
}

TerminatingSignalsHeld::~TerminatingSignalsHeld() {
  ::pthread_sigmask(SIG_SETMASK, &previous_->signals, nullptr);
}

void AddPendingTemporary(const char* name) {
  for (std::atomic<const char*>& slot : pending) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, name)) {
      return;
    }
  }
}

void RemovePendingTemporary(const char* name) {
  for (std::atomic<const char*>& slot : pending) {
    const char* expected = name;
    if (slot.compare_exchange_strong(expected, nullptr)) {
      return;
    }
  }
}

void RemovePendingTemporariesOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemovePendingAndEnd;
  action.sa_mask = TerminatingSignals();
  // No SA_RESTART: a wait for standard input that a cancel interrupts returns, to give up.
  action.sa_flags = 0;
  for (const int signal : kTerminatingSignals) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
      ::sigaction(signal, &action, nullptr);
    }
  }
}

CancelOnSignals::CancelOnSignals(std::atomic<bool>& cancel) {
  cancellingSignal.store(0);
  cancelFlag.store(&cancel);
}

CancelOnSignals::~CancelOnSignals() {
  cancelFlag.store(nullptr);
}

int CancellingSignal() {
  return cancellingSignal.load();
}

// The signals are held from before the flag is looked at and let through only inside ppoll,
// which does both at once: one that comes in between still ends the wait.
bool AwaitInputUnlessCancelled(int descriptor) {
  const sigset_t signals = TerminatingSignals();
  sigset_t whileWaiting;
  ::pthread_sigmask(SIG_BLOCK, &signals, &whileWaiting);
  while (cancellingSignal.load() == 0) {
    pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
    if (::ppoll(&wanted, 1, nullptr, &whileWaiting) >= 0 || errno != EINTR) {
      break;
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &whileWaiting, nullptr);
  return cancellingSignal.load() == 0;
}

}  // namespace quintarel
