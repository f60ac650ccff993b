// SPDX-License-Identifier: MIT
#include "ru/RussianLocaleEdition.h"

namespace quintarel {

namespace {

// The identifier and calibration rows close up (narrower Read buttons) to leave the supply
// voltage its place; the manual choice and SCK labels take the Russian edition's places.
constexpr ControlPlace kPlaces[] = {
    {"Label12", {128, 20, 138, 13}},
    {"Label13", {464, 20, 140, 13}},
    {"Label1", {16, 46, 80, 13}},
    {"ID", {100, 42, 83, 21}},
    {"ReadID", {188, 40, 72, 25}},
    {"Label5", {268, 46, 118, 13}},
    {"CalCell", {390, 42, 79, 21}},
    {"ReadCal", {474, 40, 72, 25}},
    {"Label14", {556, 46, 50, 13}},
    // The wider SCK caption leaves the port choice a narrow box; its list opens as wide as
    // its names.
    {"Label15", {381, 20, 27, 13}},
    {"Port", {410, 14, 50, 21}},
};

}  // namespace

const Edition& RussianLocaleEdition() {
  static const Edition edition = [] {
    Edition russian = EnglishEdition();
    russian.places = kPlaces;
    return russian;
  }();
  return edition;
}

}  // namespace quintarel
