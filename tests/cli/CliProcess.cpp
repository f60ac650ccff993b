// SPDX-License-Identifier: MIT
#include "tests/cli/CliProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string_view>
#include <tuple>

extern char** environ;

namespace quintarel {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string Content(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) {
    text.append(buffer, count);
  }
  return text;
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!std::string_view(*entry).starts_with("QUINTAREL_PORT=")) {
      entries.emplace_back(*entry);
    }
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CliRun RunProgrammerCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment, CliStreams streams,
                        const std::function<void(pid_t)>& started) {
  CliRun run;
  File out(std::tmpfile(), &std::fclose);
  File err(std::tmpfile(), &std::fclose);
  if (!out || !err) {
    return run;
  }
  std::vector<std::string> argv{QUINTAREL_CLI_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = ChildEnvironment(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.in >= 0) {
    posix_spawn_file_actions_adddup2(&actions, streams.in, STDIN_FILENO);
  } else if (streams.in == CliStreams::kClosed) {
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  for (const auto& [given, captured, fd] : {std::tuple(streams.out, out.get(), STDOUT_FILENO),
                                            std::tuple(streams.err, err.get(), STDERR_FILENO)}) {
    if (given == CliStreams::kClosed) {
      posix_spawn_file_actions_addclose(&actions, fd);
    } else {
      posix_spawn_file_actions_adddup2(&actions, given >= 0 ? given : fileno(captured), fd);
    }
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t terminating;
  sigemptyset(&terminating);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&terminating, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &terminating);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv.front().c_str(), &actions, &attributes,
                                  Pointers(argv).data(), Pointers(envp).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return run;
  }
  if (started) {
    started(child);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.out = Content(out.get());
  run.err = Content(err.get());
  return run;
}

}  // namespace quintarel
