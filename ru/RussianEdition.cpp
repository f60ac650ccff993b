// SPDX-License-Identifier: MIT
#include "ru/RussianEdition.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <vector>

#include "devices/DeviceTable.h"

namespace quintarel {

namespace {

// The manual list without the types that the edition never knew.
std::span<const std::string_view> EditionDevices() {
  static const std::vector<std::string_view> devices = [] {
    constexpr std::array<std::string_view, 2> unknown{"ATMega328", "ATMega328P"};
    std::vector<std::string_view> names;
    for (std::string_view name : ManualDeviceNames()) {
      if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) {
        names.push_back(name);
      }
    }
    return names;
  }();
  return devices;
}

// Wider Russian captions move the controls beside them; the memory groups close the gaps of
// the absent buttons.
constexpr ControlPlace kPlaces[] = {
    {"Label6", {16, 517, 109, 13}},      {"Label1", {16, 46, 80, 13}},
    {"ID", {110, 42, 83, 21}},           {"ReadID", {200, 40, 97, 25}},
    {"Label5", {384, 46, 118, 13}},      {"CalCell", {512, 42, 79, 21}},
    {"ReadCal", {600, 40, 97, 25}},      {"Label12", {128, 20, 138, 13}},
    {"Label13", {464, 20, 140, 13}},     {"Label10", {8, 16, 69, 13}},
    {"WriteFlash", {168, 42, 150, 25}},  {"WriteEEP", {168, 42, 150, 25}},
    {"VerifyFlash", {328, 42, 150, 25}}, {"VerifyEEP", {328, 42, 150, 25}},
};

}  // namespace

const Edition& RussianEdition() {
  static const Edition edition{
      .windowCaption = QT_TRANSLATE_NOOP("quintarel::TForm1", "Quintarel for AVR"),
      .devices = EditionDevices(),
      .devicesSearchable = false,
      .about =
          {
              .caption = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "About program"),
              .productName = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "QUINTAREL programmer"),
              .subtitle = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "for AVR microcontrollers"),
              .version = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Version 1.0"),
              .makerLine = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Quintarel developers"),
              .webAddress = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "quintarel.example.org"),
              .year = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "2011"),
          },
      .aboutPicture = ":/quintarel/about-picture.png",
      .hasContentWindow = false,
      .hasSupplyVoltage = false,
      .hasAutoEraseCheck = false,
      .hasVerifyAfterWriteCheck = false,
      .portPolicy = PortPolicy::KeepOpen,
      .startSpeedIndex = 0,
      .programmingGroupName = "GroupBox3",
      .windowPlace = {191, 121},
      .places = kPlaces,
      .windowIcon = ":/quintarel/ru/mainicon.png",
      .portChoiceBesideErase = true,
  };
  return edition;
}

}  // namespace quintarel
