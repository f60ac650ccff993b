// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "operations/WriteDecision.h"
#include "ui/Dialogs.h"

class QObject;

namespace quintarel {

// A write's questions as the window asks them: its user answers, Cancel the default. They are
// shown on the window's thread, whichever thread the operation asks from.
class AskingUser : public WriteQuestions {
 public:
  AskingUser(QObject* window, Dialogs& dialogs) : window_(window), dialogs_(dialogs) {}
  bool WriteToOtherChip(const std::string& question) override;
  bool WriteDespiteReview(const PlannedConfigWrite& plan) override;

 private:
  bool Confirm(const QString& question);

  QObject* window_;
  Dialogs& dialogs_;
};

}  // namespace quintarel
