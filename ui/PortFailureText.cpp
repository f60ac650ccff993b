// SPDX-License-Identifier: MIT
#include "ui/PortFailureText.h"

#include "operations/LinkFailureText.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

QString PortFailureText(const std::optional<OpenFailure>& failure) {
  if (!failure) {
    return {};
  }
  return QString::fromStdString(
      OpenFailureText(*failure, OpenFailureWording::Advice, InWindowLanguage));
}

}  // namespace quintarel
