// SPDX-License-Identifier: MIT
#include <windows.h>

#include "link/PortLocation.h"
#include "link/Win32Text.h"
#include "link/WindowsPortLocation.h"

namespace quintarel {

std::vector<RegistryString> ReadRegistryStrings(RegistryRoot root, std::string_view key) {
  HKEY opened = nullptr;
  const HKEY base = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  if (RegOpenKeyExW(base, WideFromUtf8(key).c_str(), 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return {};
  }
  DWORD longestName = 0;
  DWORD longestData = 0;
  std::vector<RegistryString> values;
  if (RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &longestName, &longestData, nullptr, nullptr) == ERROR_SUCCESS) {
    std::wstring name(longestName + 1, L'\0');
    std::wstring data(longestData / sizeof(wchar_t) + 1, L'\0');
    for (DWORD index = 0;; ++index) {
      DWORD nameLength = DWORD(name.size());
      DWORD dataBytes = DWORD(data.size() * sizeof(wchar_t));
      DWORD type = 0;
      const LSTATUS status = RegEnumValueW(opened, index, name.data(), &nameLength, nullptr, &type,
                                           reinterpret_cast<BYTE*>(data.data()), &dataBytes);
      if (status != ERROR_SUCCESS) {
        break;  // ERROR_NO_MORE_ITEMS, or the key changed under us: what was read stands
      }
      if (type != REG_SZ) {
        continue;
      }
      // The stored string may or may not end in its terminating zero.
      std::wstring_view text(data.data(), dataBytes / sizeof(wchar_t));
      text = text.substr(0, text.find(L'\0'));
      values.push_back({Utf8FromWide({name.data(), nameLength}), Utf8FromWide(text)});
    }
  }
  RegCloseKey(opened);
  return values;
}

// With no USB CDC device listed, the name says which device is missing, and opening it fails
// with "no such device".
std::string MissingProgrammerPortName() {
  return std::string(kProgrammerDevice);
}

std::string DefaultPortName() {
  const std::string port =
      ChooseProgrammerPort(ReadRegistryStrings(RegistryRoot::LocalMachine, kSerialCommKey));
  return port.empty() ? MissingProgrammerPortName() : port;
}

}  // namespace quintarel
