// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "hexfile/RegularFileText.h"
#include "hexfile/Win32Files.h"

namespace quintarel {
namespace {

FileReadProblem OpenProblem(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return FileReadProblem::NoSuchFile;
    case ERROR_ACCESS_DENIED:
      return FileReadProblem::PermissionDenied;
    default:
      return FileReadProblem::ReadFailed;
  }
}

}  // namespace

// Opening a device can already act on it (a serial port's lines change), so device names and
// folders are refused by name first; the open handle is asked again for its kind.
FileReadProblem ReadRegularFileText(const std::filesystem::path& path, std::size_t limit,
                                    std::string& text) {
  if (IsWindowsDeviceName(path)) {
    return FileReadProblem::NotRegularFile;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return OpenProblem(GetLastError());
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileReadProblem::NotRegularFile;
  }
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return OpenProblem(GetLastError());
  }
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return FileReadProblem::NotRegularFile;
  }
  if (!GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return FileReadProblem::ReadFailed;
  }
  if (std::uint64_t(size.QuadPart) > limit) {
    CloseHandle(file);
    return FileReadProblem::TooLarge;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    return FileReadProblem::ReadFailed;
  }
  const FileReadProblem problem = ReadDescriptorText(fd, limit, text);
  ::_close(fd);
  return problem;
}

// Binary, so that a CR LF or a Ctrl+Z in standard input reaches the reader as it is.
FileReadProblem ReadDescriptorText(int descriptor, std::size_t limit, std::string& text) {
  ::_setmode(descriptor, _O_BINARY);
  std::string read;
  char buffer[65536];
  while (true) {
    const int count = ::_read(descriptor, buffer, sizeof buffer);
    if (count == 0) {
      break;
    }
    if (count < 0) {
      return FileReadProblem::ReadFailed;
    }
    if (read.size() + std::size_t(count) > limit) {
      return FileReadProblem::TooLarge;
    }
    read.append(buffer, std::size_t(count));
  }
  text = std::move(read);
  return FileReadProblem::None;
}

}  // namespace quintarel
