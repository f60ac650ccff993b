// SPDX-License-Identifier: MIT
#include "ui/WindowQuestions.h"

#include "ui/ConfigWriteQuestion.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"

namespace quintarel {

bool AskingUser::Confirm(const QString& question) {
  bool answer = false;
  OnWindowThread(window_, [&] { answer = dialogs_.Confirm(question, TForm1::tr("Write")); });
  return answer;
}

bool AskingUser::WriteToOtherChip(const std::string& question) {
  return Confirm(QString::fromStdString(question));
}

bool AskingUser::WriteDespiteReview(const PlannedConfigWrite& plan) {
  return Confirm(ConfigWriteQuestion(plan.review, plan.clockBefore, plan.clockAfter));
}

}  // namespace quintarel
