// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "operations/ProgressPhase.h"
#include "operations/Translator.h"

namespace quintarel {

// What a progress bar says: the phase and the share done, "Writing flash: 12 of 32 KB", in
// bytes below a kilobyte ("Verifying EEPROM: 256 of 512 bytes"); "Erasing" alone.
std::string ProgressText(const ProgressPhase& phase, std::int32_t doneSteps, std::int32_t steps,
                         const Translator& translate);

}  // namespace quintarel
