// SPDX-License-Identifier: MIT
#include "devices/DeviceProfile.h"

namespace quintarel {

namespace {

void SetBoxesEnabled(ByteEditor& editor, const DeviceEntry& entry, ConfigByte byte) {
  for (int bit = 0; bit < 8; ++bit) {
    editor.SetBoxEnabled({byte, bit}, entry.Layout(byte).Enabled(bit));
  }
}

void SetBoxCaptions(ByteEditor& editor, const DeviceEntry& entry, ConfigByte byte) {
  for (int bit = 0; bit < 8; ++bit) {
    editor.SetBoxCaption({byte, bit}, entry.Layout(byte).Caption(bit));
  }
}

}  // namespace

// The order of the steps is observable: pinning a box runs its toggle rule, which rewrites its
// byte's edit text, and the default texts set afterwards must win.
void ApplyDeviceProfile(const DeviceEntry& entry, ByteEditor& editor) {
  for (const BitBox box : entry.PinnedBoxes()) {
    editor.SetBoxChecked(box, true);
  }

  editor.SetEditEnabled(ConfigByte::HF, entry.hfEditEnabled);
  SetBoxesEnabled(editor, entry, ConfigByte::HF);
  editor.SetEditEnabled(ConfigByte::EF, entry.efEditEnabled);
  SetBoxesEnabled(editor, entry, ConfigByte::EF);
  editor.SetEditEnabled(ConfigByte::LF, true);
  SetBoxesEnabled(editor, entry, ConfigByte::LF);
  SetBoxesEnabled(editor, entry, ConfigByte::LB);

  for (const ConfigByte byte : {ConfigByte::LB, ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
    SetBoxCaptions(editor, entry, byte);
  }

  editor.SetEditText(ConfigByte::LF, entry.lfDefault);
  editor.SetEditText(ConfigByte::HF, entry.hfDefault);
  editor.SetEditText(ConfigByte::EF, entry.efDefault);
}

}  // namespace quintarel
