// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devices/ByteEditor.h"

namespace quintarel {

// A byte editor without a window: it keeps the state of the 32 boxes and 4 edits, logs every
// call in order, and runs the toggle rule when a box changes, so the order of the steps of a
// device change shows in both the log and the final texts.
class RecordingEditor : public ByteEditor {
 public:
  struct Box {
    std::string caption;
    bool enabled = true;
    bool checked = false;
    friend bool operator==(const Box&, const Box&) = default;
  };
  struct Edit {
    std::string text = "FF";
    bool enabled = true;
    friend bool operator==(const Edit&, const Edit&) = default;
  };
  struct State {
    std::array<std::array<Box, 8>, 4> boxes;  // by byte, then by bit number
    std::array<Edit, 4> edits;
    friend bool operator==(const State&, const State&) = default;
  };

  void SetBoxCaption(BitBox box, std::string_view caption) override;
  void SetBoxEnabled(BitBox box, bool enabled) override;
  void SetBoxChecked(BitBox box, bool checked) override;
  void SetEditEnabled(ConfigByte byte, bool enabled) override;
  void SetEditText(ConfigByte byte, std::string_view text) override;

  // The commit rule: the edit's byte onto the enabled boxes, then the byte of all boxes back.
  void Commit(ConfigByte byte);

  Box& BoxAt(BitBox box) { return state.boxes[Index(box.byte)][std::size_t(box.bit)]; }
  Edit& EditOf(ConfigByte byte) { return state.edits[Index(byte)]; }

  State state;
  // "check LF5", "toggle LF=DF", "enable HF0", "caption EF0=RESERVED", "text LF=62", ...
  std::vector<std::string> log;

 private:
  static std::size_t Index(ConfigByte byte) { return std::size_t(byte); }
  static std::uint8_t ParseByte(std::string_view text);
};

}  // namespace quintarel
