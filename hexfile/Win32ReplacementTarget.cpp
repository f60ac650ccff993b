// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cerrno>

#include "hexfile/ReplacementTarget.h"
#include "hexfile/Win32Files.h"

namespace quintarel {
namespace {

ReplacementTarget Refused(ReplacementProblem problem, int error) {
  return {.problem = problem, .error = error};
}

// The file a symbolic link or junction ends at, as Windows resolves it.
std::filesystem::path FinalPath(const std::filesystem::path& named, int& error) {
  HANDLE file =
      CreateFileW(named.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = ErrnoOfWin32Error(GetLastError());
    return {};
  }
  std::wstring final(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), 0);
  if (length >= final.size()) {
    final.resize(length + 1);
    length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), 0);
  }
  if (length == 0 || length >= final.size()) {
    error = ErrnoOfWin32Error(GetLastError());
  }
  CloseHandle(file);
  final.resize(error == 0 ? length : 0);
  return final;
}

}  // namespace

// Windows keeps no owner or group that a program could hand on, and its read-only attribute
// stands for the mode: a read-only file is not replaced.
ReplacementTarget ResolveReplacementTarget(const std::filesystem::path& named) {
  if (!named.has_filename()) {
    return Refused(ReplacementProblem::CannotCreate, ENOENT);
  }
  if (IsWindowsDeviceName(named)) {
    return Refused(ReplacementProblem::NotRegularFile, 0);
  }
  const DWORD attributes = GetFileAttributesW(named.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return {.path = named};  // a missing folder fails when the file is made
    }
    return Refused(ReplacementProblem::CannotCreate, ErrnoOfWin32Error(error));
  }
  ReplacementTarget target{.path = named, .exists = true};
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    int error = 0;
    target.path = FinalPath(named, error);
    if (error != 0) {
      return Refused(ReplacementProblem::CannotCreate, error);
    }
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Refused(ReplacementProblem::NotRegularFile, 0);
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Refused(ReplacementProblem::NotWritable, EACCES);
  }
  target.mode = 0666;
  return target;
}

// A folder's read-only attribute does not keep files out of it: only a missing folder, or a
// file in its place, refuses the file; any other refusal comes when the file is made.
int FolderRefusalOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  if (folder.empty()) {
    return 0;
  }
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return ErrnoOfWin32Error(GetLastError());
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
}

}  // namespace quintarel
