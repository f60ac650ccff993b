// SPDX-License-Identifier: MIT
#include "tests/devices/RecordingEditor.h"

#include "devices/DeviceTable.h"
#include "operations/HexText.h"

namespace quintarel {

namespace {
int DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}
}  // namespace

std::uint8_t RecordingEditor::ParseByte(std::string_view text) {
  if (text.size() < 2 || DigitValue(text[0]) < 0 || DigitValue(text[1]) < 0) {
    return 0xFF;
  }
  return std::uint8_t(DigitValue(text[0]) * 16 + DigitValue(text[1]));
}

void RecordingEditor::SetBoxCaption(BitBox box, std::string_view caption) {
  log.push_back("caption " + BoxName(box) + "=" + std::string(caption));
  BoxAt(box).caption = caption;
}

void RecordingEditor::SetBoxEnabled(BitBox box, bool enabled) {
  log.push_back("enable " + BoxName(box) + (enabled ? "=1" : "=0"));
  BoxAt(box).enabled = enabled;
}

void RecordingEditor::SetBoxChecked(BitBox box, bool checked) {
  log.push_back((checked ? "check " : "uncheck ") + BoxName(box));
  if (BoxAt(box).checked == checked) {
    return;
  }
  BoxAt(box).checked = checked;
  const int weight = 1 << box.bit;
  const int value = ParseByte(EditOf(box.byte).text) + (checked ? -weight : weight);
  EditOf(box.byte).text = HexByteText(std::uint8_t(value & 0xFF));
  log.push_back("toggle " + std::string(ConfigByteName(box.byte)) + "=" + EditOf(box.byte).text);
}

void RecordingEditor::SetEditEnabled(ConfigByte byte, bool enabled) {
  log.push_back("enable " + std::string(ConfigByteName(byte)) + (enabled ? "=1" : "=0"));
  EditOf(byte).enabled = enabled;
}

void RecordingEditor::SetEditText(ConfigByte byte, std::string_view text) {
  log.push_back("text " + std::string(ConfigByteName(byte)) + "=" + std::string(text));
  EditOf(byte).text = text;
}

void RecordingEditor::Commit(ConfigByte byte) {
  const std::uint8_t typed = ParseByte(EditOf(byte).text);
  for (int bit = 7; bit >= 0; --bit) {
    if (BoxAt({byte, bit}).enabled) {
      SetBoxChecked({byte, bit}, (typed & (1 << bit)) == 0);
    }
  }
  std::uint8_t value = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!BoxAt({byte, bit}).checked) {
      value = std::uint8_t(value | (1 << bit));
    }
  }
  EditOf(byte).text = HexByteText(value);
}

}  // namespace quintarel
