// SPDX-License-Identifier: MIT
#include <QtGlobal>

#include "devices/DeviceTable.h"
#include "ui/Edition.h"

namespace quintarel {

const Edition& EnglishEdition() {
  static const Edition edition{
      .windowCaption = QT_TRANSLATE_NOOP("quintarel::TForm1", "Quintarel for AVR"),
      .devices = ChoiceListNames(),
      .devicesSearchable = true,
      .about =
          {
              .caption = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "About program"),
              .productName = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "QUINTAREL programmer"),
              .subtitle = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "for AVR microcontrollers"),
              .version = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Version 2.0"),
              .makerLine = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Quintarel developers"),
              .webAddress = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "quintarel.example.org"),
              .year = QT_TRANSLATE_NOOP("quintarel::TAboutBox", "2013"),
          },
      .aboutPicture = ":/quintarel/about-picture.png",
      .hasContentWindow = true,
      .hasSupplyVoltage = true,
      .hasAutoEraseCheck = true,
      .hasVerifyAfterWriteCheck = true,
      .portPolicy = PortPolicy::ClosePerOperation,
      .startSpeedIndex = 1,
      .programmingGroupName = "Panel2",
      .windowPlace = {240, 197},
      .places = {},
      .windowIcon = ":/quintarel/en/quintarel-64.png",
      .portChoiceBesideErase = false,
  };
  return edition;
}

}  // namespace quintarel
