// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Edition.h"

namespace quintarel {

// `programmer` under a Russian locale: the English edition, every feature of it, with the
// controls beside its wider Russian captions moved so that no caption is covered.
const Edition& RussianLocaleEdition();

}  // namespace quintarel
