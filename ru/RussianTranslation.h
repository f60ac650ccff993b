// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

namespace quintarel {

// The Russian texts of the windows, and Qt's own dialog texts in Russian where Qt's translation
// is installed; in force while this lives.
class RussianTranslation {
 public:
  RussianTranslation();
  ~RussianTranslation();
  RussianTranslation(const RussianTranslation&) = delete;
  RussianTranslation& operator=(const RussianTranslation&) = delete;

 private:
  QTranslator own_;
  QTranslator qt_;
};

}  // namespace quintarel
