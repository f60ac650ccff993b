#include "tests/cli/CliProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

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
                        const std::vector<std::string>& environment, CliStreams streams) {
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
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, streams.out >= 0 ? streams.out : fileno(out.get()),
                                   STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, streams.err >= 0 ? streams.err : fileno(err.get()),
                                   STDERR_FILENO);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv.front().c_str(), &actions, nullptr,
                                  Pointers(argv).data(), Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return run;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Content(out.get());
  run.err = Content(err.get());
  return run;
}

}  // namespace quintarel
