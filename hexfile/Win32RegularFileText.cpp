// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "hexfile/RegularFileText.h"
#include "hexfile/Win32Files.h"

namespace quintarel {
namespace {

// What a descriptor of unknown size is first read into.
constexpr std::size_t kFirstBlock = 65536;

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

// Reads straight into the text's own room, which starts at `expected` bytes and one more: a
// file of the size its handle gave takes one call, and the call that finds its end needs no
// more room. Whatever comes beyond doubles the room, up to one byte past the limit. Binary, so
// that a CR LF or a Ctrl+Z in standard input reaches the reader as it is.
FileReadProblem ReadToEnd(int descriptor, std::size_t limit, std::size_t expected,
                          std::string& text) {
  ::_setmode(descriptor, _O_BINARY);
  std::string read(std::min(expected, limit) + 1, '\0');
  std::size_t used = 0;
  while (true) {
    if (used == read.size()) {
      if (used > limit) {
        return FileReadProblem::TooLarge;
      }
      read.resize(std::min(2 * used, limit + 1));
    }
    // One call reads at most what an unsigned int counts.
    const unsigned room = unsigned(std::min<std::size_t>(read.size() - used, 1u << 30));
    const int count = ::_read(descriptor, read.data() + used, room);
    if (count == 0) {
      break;
    }
    if (count < 0) {
      return FileReadProblem::ReadFailed;
    }
    used += std::size_t(count);
  }
  read.resize(used);
  text = std::move(read);
  return FileReadProblem::None;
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
  const FileReadProblem problem = ReadToEnd(fd, limit, std::size_t(size.QuadPart), text);
  ::_close(fd);
  return problem;
}

FileReadProblem ReadDescriptorText(int descriptor, std::size_t limit, std::string& text) {
  return ReadToEnd(descriptor, limit, kFirstBlock, text);
}

}  // namespace quintarel
