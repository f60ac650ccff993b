// SPDX-License-Identifier: MIT
// Start-up to the first painted window: the English programmer against a bare Qt Widgets window
// (bare-window), each run as a process of its own with QUINTAREL_EXIT_AFTER_FIRST_PAINT set,
// alternately, so that both meet the same machine load. Timed from starting the process to its
// "painted" line; what it does on its way out is not start-up. On the offscreen platform unless
// QT_QPA_PLATFORM or a DISPLAY (xvfb-run, say) gives another.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 30;

[[noreturn]] void Fail(const char* path, const char* what) {
  std::fprintf(stderr, "startup-bench: %s %s\n", path, what);
  std::exit(1);
}

// The wall time from starting the program to its "painted" line; its other output is dropped.
double SecondsToFirstPaint(const char* path) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    Fail(path, "got no pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool started = posix_spawn(&child, path, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (!started) {
    Fail(path, "did not start");
  }
  std::string said;
  char byte = 0;
  while (said.find('\n') == std::string::npos && read(pipeFds[0], &byte, 1) == 1) {
    said += byte;
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      said.find("painted\n") == std::string::npos) {
    Fail(path, "did not paint its window and end");
  }
  return spent.count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  setenv("QUINTAREL_EXIT_AFTER_FIRST_PAINT", "1", 1);
  if (std::getenv("DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* programmer = QUINTAREL_PROGRAMMER;
  const char* bare = QUINTAREL_BARE_WINDOW;
  // One run each first, so that both start with their libraries in the page cache.
  SecondsToFirstPaint(programmer);
  SecondsToFirstPaint(bare);
  std::vector<double> programmerTimes;
  std::vector<double> bareTimes;
  for (int run = 0; run < kRuns; ++run) {
    programmerTimes.push_back(SecondsToFirstPaint(programmer));
    bareTimes.push_back(SecondsToFirstPaint(bare));
  }
  const double programmerMedian = Median(programmerTimes);
  const double bareMedian = Median(bareTimes);
  std::printf("start-up to the first paint, median of %d runs, platform %s\n", kRuns,
              platform != nullptr ? platform : "xcb");
  std::printf("  programmer:      %6.1f ms\n", programmerMedian * 1000);
  std::printf("  bare Qt window:  %6.1f ms\n", bareMedian * 1000);
  std::printf("programmer/bare start-up ratio: %.3f\n", programmerMedian / bareMedian);
  return 0;
}
