// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "link/PortFailureReason.h"
#include "link/Win32SerialLine.h"
#include "link/WindowsPortLocation.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

TEST(Win32SerialLine, OpenFailuresGiveTheReasonsOfEveryLine) {
  const struct {
    DWORD error;
    OpenFailure::Cause cause;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, OpenFailure::Cause::NoDevice},
      {ERROR_PATH_NOT_FOUND, OpenFailure::Cause::NoDevice},
      {ERROR_DEVICE_REMOVED, OpenFailure::Cause::NoDevice},
      {ERROR_ACCESS_DENIED, OpenFailure::Cause::Held},
      {ERROR_SHARING_VIOLATION, OpenFailure::Cause::Held},
      {ERROR_PRIVILEGE_NOT_HELD, OpenFailure::Cause::PermissionRefused},
      {ERROR_INVALID_PARAMETER, OpenFailure::Cause::SystemWords},
  };
  for (const auto& c : cases) {
    const OpenFailure failure = Win32OpenFailure("COM5", c.error);
    EXPECT_EQ(failure.cause, c.cause) << c.error;
    if (c.cause == OpenFailure::Cause::SystemWords) {
      EXPECT_FALSE(failure.detail.empty()) << c.error;
    }
  }
}

TEST(Win32SerialLine, OnlyErrorsOfAGoneDeviceCountAsVanished) {
  const struct {
    DWORD error;
    bool gone;
  } cases[] = {
      {ERROR_DEVICE_REMOVED, true},       {ERROR_ACCESS_DENIED, true},
      {ERROR_BAD_COMMAND, true},          {ERROR_GEN_FAILURE, true},
      {ERROR_DEVICE_NOT_CONNECTED, true}, {ERROR_OPERATION_ABORTED, false},
      {ERROR_IO_PENDING, false},          {ERROR_INVALID_PARAMETER, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Win32ErrorMeansGone(c.error), c.gone) << c.error;
  }
}

TEST(Win32SerialLine, WhatIsNoSerialPortIsRefusedWithAReason) {
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"COM199", "no such device"},
      {"\\\\.\\NUL", "not a serial line"},
  };
  for (const auto& c : cases) {
    OpenFailure reason;
    EXPECT_EQ(Win32LineOpener().Open(c.name, reason), nullptr) << c.name;
    EXPECT_EQ(Said(reason), c.reason) << c.name;
  }
}

// The user's own hive, since the machine's needs an administrator outside wine.
TEST(Win32SerialLine, RegistryStringsAreReadAsUtf8AndOthersLeftOut) {
  const wchar_t* key = L"Software\\QuintarelTest\\SERIALCOMM";
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuintarelTest");
  EXPECT_TRUE(ReadRegistryStrings(RegistryRoot::CurrentUser, "Software\\QuintarelTest\\SERIALCOMM")
                  .empty());
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                            nullptr),
            ERROR_SUCCESS);
  const std::wstring ports[] = {L"COM5", L"COM\u00e97"};
  RegSetValueExW(opened, L"\\Device\\USBSER000", 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(ports[0].c_str()),
                 DWORD((ports[0].size() + 1) * sizeof(wchar_t)));
  // Stored without its terminating zero, as a careless writer may.
  RegSetValueExW(opened, L"\\Device\\USBSER001", 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(ports[1].c_str()),
                 DWORD(ports[1].size() * sizeof(wchar_t)));
  const DWORD number = 3;
  RegSetValueExW(opened, L"\\Device\\USBSER002", 0, REG_DWORD,
                 reinterpret_cast<const BYTE*>(&number), sizeof number);
  RegCloseKey(opened);

  const std::vector<RegistryString> values =
      ReadRegistryStrings(RegistryRoot::CurrentUser, "Software\\QuintarelTest\\SERIALCOMM");
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuintarelTest");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].name, "\\Device\\USBSER000");
  EXPECT_EQ(values[0].data, "COM5");
  EXPECT_EQ(values[1].name, "\\Device\\USBSER001");
  EXPECT_EQ(values[1].data,
            "COM\xC3\xA9"
            "7");
  EXPECT_EQ(ChooseProgrammerPort(values), "COM5");
}

}  // namespace
}  // namespace quintarel
