// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <span>
#include <string_view>

#include "link/ProgrammerLink.h"

namespace quintarel {

// The About box's texts. Each is an English source text, shown through the translator of the
// About box's context, so an edition may name other source texts than the English one.
struct AboutTexts {
  const char* caption;
  const char* productName;
  const char* subtitle;
  const char* version;
  const char* makerLine;
  const char* webAddress;
  const char* year;
};

// A control of the main window whose place differs from the English window's. A label takes
// only the left and top: it sizes itself to its text.
struct ControlPlace {
  const char* objectName;
  QRect place;
};

// What differs between the programs built from this tree; each main() hands one to the windows.
// A feature that an edition lacks has no controls at all, and the window asks these fields,
// never its controls, whether it has one.
struct Edition {
  const char* windowCaption;                  // source text, main window's context
  std::span<const std::string_view> devices;  // the items of the manual choice, in order
  // The manual choice takes typing: its completer offers the items that contain the text.
  bool devicesSearchable;
  AboutTexts about;
  const char* aboutPicture;  // resource path of the picture behind the About box's labels

  // The memory content window, TFlashForm, and the buttons that show it and make it the first
  // time: ReadFlashScr, ReadEEPScr, ShowFlash, ShowEEP.
  bool hasContentWindow;
  // The supply voltage: Label14 and Voltage; without it no voltage is ever sent.
  bool hasSupplyVoltage;
  // AutoEraseCheck; without it a flash write always erases the chip first.
  bool hasAutoEraseCheck;
  // VerifyAfterWriteCheck; without it a flash or EEPROM write always verifies what it wrote.
  bool hasVerifyAfterWriteCheck;
  // ClosePerOperation: the port opens on demand for one operation. KeepOpen: the manual choice
  // opens it every time (a held port stays in use), Autodetect while the port-open flag is
  // clear, nothing closes it, and the manual choice runs ApplyDeviceProfile, SCKChange (with or
  // without a port) and then the four commits.
  PortPolicy portPolicy;
  // The SCK item that FormCreate selects.
  int startSpeedIndex;

  const char* programmingGroupName;  // object name of the "Programming" group box
  QPoint windowPlace;                // the main window's place on the screen
  std::span<const ControlPlace> places;
  const char* windowIcon;  // resource path of the window icon; null for none
  // The port choice (Label15 and Port) stands beside Chip Erase, where the controller group's
  // top row has no room for it between the wider captions.
  bool portChoiceBesideErase;
};

// The English edition, `programmer`.
const Edition& EnglishEdition();

}  // namespace quintarel
