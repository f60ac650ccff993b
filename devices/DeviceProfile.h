// SPDX-License-Identifier: MIT
#pragma once

#include "devices/ByteEditor.h"
#include "devices/DeviceTable.h"

namespace quintarel {

// Shows a device on the editor: its captions, enables, pinned boxes and default texts.
void ApplyDeviceProfile(const DeviceEntry& entry, ByteEditor& editor);

}  // namespace quintarel
