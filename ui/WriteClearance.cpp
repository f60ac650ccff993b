// SPDX-License-Identifier: MIT
#include "operations/WriteDecision.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowQuestions.h"

namespace quintarel {

bool TForm1::ClearedForWrite(const DeviceEntry& chip, PlannedWrite write, const char* failedText) {
  const WriteCheck check =
      OffWindowThread([&] { return CheckChipBeforeWrite(link_, chip, write); });
  AskingUser user(this, dialogs_);
  return Cleared(DecideWrite(check, chip, user, InWindowLanguage), failedText);
}

bool TForm1::Cleared(const WriteDecision& decision, const char* failedText) {
  switch (decision.verdict) {
    case WriteDecision::Verdict::Proceed:
      return true;
    case WriteDecision::Verdict::LinkFailed:
      if (!ReportLinkFailure(decision.link) && failedText != nullptr) {
        dialogs_.ShowMessage(tr(failedText), MessageKind::Warning);
      }
      return false;
    case WriteDecision::Verdict::Declined:
      return false;
    case WriteDecision::Verdict::Refused:
      dialogs_.ShowMessage(QString::fromStdString(decision.refusal), MessageKind::Warning);
      return false;
  }
  return false;
}

}  // namespace quintarel
