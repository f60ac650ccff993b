// SPDX-License-Identifier: MIT
#include "ui/WindowLanguage.h"

#include "ui/Mainform.h"

namespace quintarel {

std::string InWindowLanguage(const char* source) {
  return TForm1::tr(source).toStdString();
}

}  // namespace quintarel
