// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "ui/ContentHost.h"

namespace quintarel {

// The content window's memory view: rows of addresses, bytes and their ASCII (MemoryRows.h).

// The rows of an image read from the chip.
QString MemoryViewText(const std::uint8_t* image, std::int64_t size);

// The rows of the image that a file's content gives for the mode's memory, as far as its data
// reaches, every byte it leaves out 0xFF; or why it gives none, in the window's words.
QString FileMemoryViewText(const std::string& content, const QString& name, ContentMode mode);

}  // namespace quintarel
