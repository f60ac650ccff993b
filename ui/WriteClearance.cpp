// SPDX-License-Identifier: MIT
#include "operations/WriteDecision.h"
#include "ui/AskingUser.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

bool AskingUser::WriteToOtherChip(const std::string& question) {
  bool answer = false;
  OnWindowThread(&window_, [&] {
    answer = dialogs_.Confirm(QString::fromStdString(question), TForm1::tr("Write"));
  });
  return answer;
}

bool TForm1::ClearedForWrite(const DeviceEntry& chip, PlannedWrite write, const char* failedText) {
  const WriteCheck check =
      OffWindowThread([&] { return CheckChipBeforeWrite(link_, chip, write); });
  AskingUser user(dialogs_, *this);
  return Cleared(DecideWrite(check, chip, user, InWindowLanguage), failedText);
}

bool TForm1::Cleared(const WriteDecision& decision, const char* failedText) {
  switch (decision.verdict) {
    case WriteDecision::Verdict::Proceed:
      return true;
    case WriteDecision::Verdict::LinkFailed:
      if (!ReportLinkFailure(decision.link) && failedText != nullptr) {
        dialogs_.ShowMessage(tr(failedText));
      }
      return false;
    case WriteDecision::Verdict::Declined:
      return false;
    case WriteDecision::Verdict::Refused:
      dialogs_.ShowMessage(QString::fromStdString(decision.refusal));
      return false;
  }
  return false;
}

}  // namespace quintarel
