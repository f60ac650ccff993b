// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <memory>

namespace quintarel {

// The temporary files of this process that are not to outlive it when SIGINT, SIGTERM or
// SIGHUP ends it: a file about to replace another is left behind by nothing but a signal.

// Blocks those three signals in the calling thread while it lives, so that a temporary file
// and its registration come and go together.
class TerminatingSignalsHeld {
 public:
  TerminatingSignalsHeld();
  ~TerminatingSignalsHeld();
  TerminatingSignalsHeld(const TerminatingSignalsHeld&) = delete;
  TerminatingSignalsHeld& operator=(const TerminatingSignalsHeld&) = delete;

 private:
  // What the thread held before: its signal mask. Windows, which has no such mask, holds off
  // the console's Ctrl+C handler instead.
  struct Previous;
  std::unique_ptr<Previous> previous_;
};

// The name must stay valid and unchanged until it is removed again. A process holds few
// temporary files at once; beyond that few, a name is not registered and a signal leaves it.
void AddPendingTemporary(const char* name);
void RemovePendingTemporary(const char* name);

// Makes those signals remove the pending temporary files and then end the program as they
// would have without a handler. A signal that the program was started to ignore (nohup)
// stays ignored. For a program without an event loop, such as programmer-cli.
void RemovePendingTemporariesOnSignals();

// While it lives, the first of those signals asks for a clean stop instead of ending the
// program: it sets the flag (a link's cancel, which stops the operation at its next frame) and
// is kept for CancellingSignal(); a read of standard input gives up. A second
// signal then ends the program as above, the temporary files removed. On Windows the console's
// Ctrl+C and Ctrl+Break stand for SIGINT. For one object at a time.
class CancelOnSignals {
 public:
  explicit CancelOnSignals(std::atomic<bool>& cancel);
  ~CancelOnSignals();
  CancelOnSignals(const CancelOnSignals&) = delete;
  CancelOnSignals& operator=(const CancelOnSignals&) = delete;
};

// The signal that asked for the stop; 0 while none did.
int CancellingSignal();

// Waits until the descriptor has input, its end or an error (true), or a stop is asked for
// (false), also by a signal that came just before the wait. For the POSIX reads of standard
// input: a terminal or a pipe may never end.
bool AwaitInputUnlessCancelled(int descriptor);

}  // namespace quintarel
