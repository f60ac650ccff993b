// SPDX-License-Identifier: MIT
#include "operations/WriteDecision.h"
#include "ui/Mainform.h"

namespace quintarel {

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
