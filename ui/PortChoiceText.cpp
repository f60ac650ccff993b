// SPDX-License-Identifier: MIT
#include "ui/PortChoiceText.h"

#include <QStringList>
#include <filesystem>

#include "operations/OperationTexts.h"
#include "ui/Mainform.h"
#include "ui/PortFailureText.h"

namespace quintarel {

QString NotConnectedText(const ProgrammerLink& link) {
  QStringList lines{TForm1::tr(operation_text::kNotConnected)};
  const bool noneFound = link.portFinder != nullptr && link.portChoice.found == 0;
  if (noneFound) {
    lines.append(TForm1::tr("No USB CDC ACM serial device (/dev/ttyACM*) was found"));
  } else if (const QString several = SeveralPortsText(link); !several.isEmpty()) {
    lines.append(several);
  }
  const bool missing =
      link.lastOpenFailure && link.lastOpenFailure->cause == OpenFailure::Cause::NoDevice;
  if (const QString reason = PortFailureText(link.lastOpenFailure);
      !reason.isEmpty() && !(noneFound && missing)) {
    lines.append(reason);
  }
  return lines.join(QLatin1Char('\n'));
}

QString SeveralPortsText(const ProgrammerLink& link) {
  const PortChoice& choice = link.portChoice;
  if (link.portFinder == nullptr || choice.found < 2) {
    return {};
  }
  const QString path = QString::fromStdString(choice.portName);
  if (choice.byIdPath.empty()) {
    return TForm1::tr("Several programmers found; using %1").arg(path);
  }
  // The by-id link's own name is what tells the devices apart.
  const std::string byIdName = std::filesystem::path(choice.byIdPath).filename().string();
  return TForm1::tr("Several programmers found; using %1 (%2)")
      .arg(path, QString::fromStdString(byIdName));
}

}  // namespace quintarel
