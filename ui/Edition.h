#pragma once

#include <span>
#include <string_view>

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

// What differs between the programs built from this tree; each main() hands one to the windows.
struct Edition {
  const char* windowCaption;                  // source text, main window's context
  std::span<const std::string_view> devices;  // the items of the manual choice, in order
  AboutTexts about;
  const char* aboutPicture;  // resource path of the picture behind the About box's labels
};

// The English edition, `programmer`.
const Edition& EnglishEdition();

}  // namespace quintarel
