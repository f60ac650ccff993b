// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <string>

#include "operations/WriteDecision.h"
#include "ui/Dialogs.h"

namespace quintarel {

// The window's answers to an operation's questions: its user's, asked in a message box on the
// window's thread (from whichever thread the operation runs on), Cancel the default.
class AskingUser : public WriteQuestions {
 public:
  AskingUser(Dialogs& dialogs, QObject& window) : dialogs_(dialogs), window_(window) {}
  bool WriteToOtherChip(const std::string& question) override;

 private:
  Dialogs& dialogs_;
  QObject& window_;
};

}  // namespace quintarel
