// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace quintarel {

// Ends the window's caption with " — emulated programmer" in the window's language, so that
// nobody takes the emulated chip for a real one.
void MarkCaptionEmulated(QWidget& window);

}  // namespace quintarel
