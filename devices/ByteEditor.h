// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "devices/DeviceTable.h"

namespace quintarel {

// The narrow view of the fuse and lock byte editor through which a device profile is applied.
// Setting a box's checked state to a new value runs the editor's toggle rule, as a click would.
class ByteEditor {
 public:
  virtual ~ByteEditor() = default;
  virtual void SetBoxCaption(BitBox box, std::string_view caption) = 0;
  virtual void SetBoxEnabled(BitBox box, bool enabled) = 0;
  virtual void SetBoxChecked(BitBox box, bool checked) = 0;
  virtual void SetEditEnabled(ConfigByte byte, bool enabled) = 0;
  virtual void SetEditText(ConfigByte byte, std::string_view text) = 0;
};

}  // namespace quintarel
