// SPDX-License-Identifier: MIT
#include <windows.h>

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

#include "hexfile/PendingTemporaries.h"
#include "hexfile/Win32Files.h"

namespace quintarel {
namespace {

std::array<std::atomic<const char*>, 8> pending{};
std::atomic<std::atomic<bool>*> cancelFlag{nullptr};
std::atomic<int> cancellingSignal{0};

// Windows has no signal mask: the console runs its Ctrl+C handler on a thread of its own. A
// thread that makes or renames a temporary file holds this lock until its registration
// matches, and the handler takes it before it removes the files.
std::recursive_mutex& Registration() {
  static std::recursive_mutex lock;
  return lock;
}

// Ends the program as the console would have, once the files are gone, still holding the
// lock, so that no new temporary file comes after. The first Ctrl+C or Ctrl+Break while a
// cancel flag is set up only sets it; a closing console does not wait for a clean stop.
BOOL WINAPI RemovePendingAndEnd(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  std::atomic<bool>* cancel = cancelFlag.load();
  int none = 0;
  if (event != CTRL_CLOSE_EVENT && cancel != nullptr &&
      cancellingSignal.compare_exchange_strong(none, SIGINT)) {
    cancel->store(true);
    return TRUE;
  }
  Registration().lock();
  for (std::atomic<const char*>& slot : pending) {
    if (const char* name = slot.load()) {
      DeleteFileW(PathFromUtf8(name).c_str());
    }
  }
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace

struct TerminatingSignalsHeld::Previous {
  std::unique_lock<std::recursive_mutex> held{Registration()};
};

TerminatingSignalsHeld::TerminatingSignalsHeld() : previous_(std::make_unique<Previous>()) {}

TerminatingSignalsHeld::~TerminatingSignalsHeld() = default;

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

// A console started to ignore Ctrl+C calls no handler for it, so that stays ignored.
void RemovePendingTemporariesOnSignals() {
  SetConsoleCtrlHandler(RemovePendingAndEnd, TRUE);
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

}  // namespace quintarel
