// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <type_traits>

class QObject;

namespace quintarel {

// Runs work on a thread of its own while the calling thread, the window's, goes on handling its
// events: the windows repaint and a cancel reaches the link. Returns once work has ended. What
// work calls back into the windows (the progress) must be sent to the window's thread.
void RunOffWindowThread(const std::function<void()>& work);

// The same for a routine with a result.
template <typename Routine>
std::invoke_result_t<Routine> OffWindowThread(Routine&& routine) {
  std::invoke_result_t<Routine> result{};
  RunOffWindowThread([&] { result = routine(); });
  return result;
}

// Runs call on the window's thread of object: at once when already there, else waiting until
// that thread has run it.
void OnWindowThread(QObject* object, const std::function<void()>& call);

// Sends call to the window's thread of object and returns at once: it runs there in the order
// sent, before RunOffWindowThread returns for work that sent it.
void PostToWindowThread(QObject* object, std::function<void()> call);

}  // namespace quintarel
