// SPDX-License-Identifier: MIT
#include "emulator/RunStateFiles.h"

#include <optional>
#include <system_error>

#include "emulator/ChipStateLock.h"
#include "emulator/ProgrammerLineOpener.h"
#include "hexfile/ReplacementTarget.h"

namespace quintarel {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const bool aThere = fs::exists(a, error);
  const bool bThere = fs::exists(b, error);
  if (aThere || bThere) {
    return aThere && bThere && fs::equivalent(a, b, error);
  }
  const ReplacementTarget aTarget = ResolveReplacementTarget(a);
  const ReplacementTarget bTarget = ResolveReplacementTarget(b);
  return !aTarget.path.empty() && !bTarget.path.empty() &&
         aTarget.path.filename() == bTarget.path.filename() &&
         fs::equivalent(FolderOf(aTarget.path), FolderOf(bTarget.path), error);
}

}  // namespace

RunStateFile RunStateFileOf(std::string_view portName, const fs::path& file) {
  const std::optional<EmulatorPortName> emulator = ParseEmulatorPortName(portName);
  if (!emulator || emulator->stateFile.empty()) {
    return RunStateFile::None;
  }
  const fs::path state(emulator->stateFile);
  if (SameFile(file, state)) {
    return RunStateFile::State;
  }
  // Named as the lock takes it: beside the file the state file's links lead to.
  const ReplacementTarget stateTarget = ResolveReplacementTarget(state);
  const fs::path resolved = stateTarget.path.empty() ? state : stateTarget.path;
  return SameFile(file, LockFileOf(resolved)) ? RunStateFile::Lock : RunStateFile::None;
}

}  // namespace quintarel
