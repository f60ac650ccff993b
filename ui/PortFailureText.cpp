// SPDX-License-Identifier: MIT
#include "ui/PortFailureText.h"

#include "link/PortFailureReason.h"
#include "ui/Mainform.h"
#include "ui/ReasonText.h"

namespace quintarel {

QString PortFailureText(const std::string& reason) {
  if (reason.empty()) {
    return {};
  }
  const PortFailure failure = DescribePortFailure(reason);
  switch (failure.kind) {
    case PortFailure::Kind::NoDevice:
      return TForm1::tr("The programmer's port does not exist: is the programmer plugged in?");
    case PortFailure::Kind::PermissionRefused:
      return failure.group.empty()
                 ? TForm1::tr("Access to the programmer's port is refused")
                 : TForm1::tr(
                       "Access to the programmer's port is refused: join the group %1 "
                       "and log in again")
                       .arg(QString::fromStdString(failure.group));
    case PortFailure::Kind::Held:
      return failure.program.empty()
                 ? TForm1::tr("The programmer's port is held by another program")
                 : TForm1::tr("The programmer's port is held by another program: %1 (process %2)")
                       .arg(QString::fromStdString(failure.program),
                            QString::fromStdString(failure.process));
    case PortFailure::Kind::Other:
      break;
  }
  return ReasonText(failure.text);
}

}  // namespace quintarel
