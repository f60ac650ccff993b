// SPDX-License-Identifier: MIT
#include "operations/WriteDecision.h"
#include "ui/Mainform.h"
#include "ui/OffWindowThread.h"
#include "ui/WindowLanguage.h"

namespace quintarel {

namespace {

// The window asks its user, Cancel the default.
class AskingUser : public WriteQuestions {
 public:
  explicit AskingUser(Dialogs& dialogs) : dialogs_(dialogs) {}
  bool WriteToOtherChip(const std::string& question) override {
    return dialogs_.Confirm(QString::fromStdString(question), TForm1::tr("Write"));
  }

 private:
  Dialogs& dialogs_;
};

}  // namespace

bool TForm1::ClearedForWrite(const DeviceEntry& chip, PlannedWrite write, const char* failedText) {
  const WriteCheck check =
      OffWindowThread([&] { return CheckChipBeforeWrite(link_, chip, write); });
  AskingUser user(dialogs_);
  const WriteDecision decision = DecideWrite(check, chip, user, InWindowLanguage);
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
