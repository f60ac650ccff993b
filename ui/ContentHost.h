// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quintarel {

// The memory that the content window shows and that its buttons act on.
enum class ContentMode { Flash, Eeprom };

// What the content window asks of the main window, which holds the file names and runs the
// operations.
class ContentHost {
 public:
  virtual ~ContentHost() = default;
  // The main window's file name of the mode's memory becomes name.
  virtual void SetFileName(ContentMode mode, const QString& name) = 0;
  virtual void ClearFileName(ContentMode mode) = 0;
  // The main window's "Write" of the mode's memory, from the file it names.
  virtual void StartWrite(ContentMode mode) = 0;
  // The main window's "Read to screen" of the mode's memory.
  virtual void StartReadToScreen(ContentMode mode) = 0;
};

}  // namespace quintarel
