// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <string>
#include <vector>

#include "emulator/EmulatedProgrammer.h"

namespace quintarel {

using Script = std::vector<std::string>;

// What went over the line, in order, without the reply bytes.
inline Script WireScript(EmulatedProgrammer& programmer) {
  Script lines = programmer.Log().Lines();
  for (std::string& line : lines) {
    line = line.substr(0, line.find(" -> "));
  }
  return lines;
}

inline Script Joined(std::initializer_list<Script> parts) {
  Script lines;
  for (const Script& part : parts) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

// The user picking an item: the selection moves, then the change handler runs.
inline void Pick(QComboBox* list, const QString& item) {
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

}  // namespace quintarel
