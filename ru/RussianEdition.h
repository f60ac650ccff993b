// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Edition.h"

namespace quintarel {

// The Russian edition, `programmer_ru`: the earlier program, without the content window, the
// supply voltage, the automatic erase choice and the two ATMega328 types, with its port kept
// open. Its texts come from the Russian translation.
const Edition& RussianEdition();

}  // namespace quintarel
