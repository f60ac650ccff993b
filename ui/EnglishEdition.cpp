#include <QtGlobal>

#include "devices/DeviceTable.h"
#include "ui/Edition.h"

namespace quintarel {

const Edition& EnglishEdition() {
  static const Edition edition{
      QT_TRANSLATE_NOOP("quintarel::TForm1", "Quintarel for AVR"),
      ManualDeviceNames(),
      {
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "About program"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "QUINTAREL programmer"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "for AVR microcontrollers"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Version 2.0"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "Quintarel developers"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "quintarel.example.org"),
          QT_TRANSLATE_NOOP("quintarel::TAboutBox", "2013"),
      },
      ":/quintarel/about-picture.png",
  };
  return edition;
}

}  // namespace quintarel
