// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "devices/ChipClock.h"
#include "operations/Translator.h"

namespace quintarel {

// "1 MHz", "9.6 MHz", "250 kHz".
std::string FrequencyText(std::int32_t hz, const Translator& translate = Untranslated);

// A clock in words: "Internal RC oscillator 8 MHz, divided by 8: 1 MHz".
std::string ClockText(const ClockSource& clock, const Translator& translate);

}  // namespace quintarel
