// SPDX-License-Identifier: MIT
#pragma once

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

}  // namespace quintarel
