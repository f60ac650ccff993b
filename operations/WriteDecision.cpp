// SPDX-License-Identifier: MIT
#include "operations/WriteDecision.h"

#include "operations/FillText.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

std::string OtherChipText(const WriteCheck& check, const DeviceEntry& chosen, bool asking,
                          const Translator& translate) {
  const std::string signature = HexBytesText(check.signature, " ");
  if (check.attached == nullptr) {
    return FillText(translate(asking ? text::kUnknownChipWrite : text::kUnknownChip), signature,
                    chosen.name);
  }
  return FillText(translate(asking ? text::kOtherChipWrite : text::kOtherChip),
                  check.attached->name, signature, chosen.name);
}

WriteDecision DecideWrite(const WriteCheck& check, const DeviceEntry& chosen,
                          WriteQuestions& questions, const Translator& translate) {
  using Verdict = WriteDecision::Verdict;
  switch (check.outcome) {
    case WriteCheck::Outcome::Clear:
      return {};
    case WriteCheck::Outcome::LinkFailed:
      return {.verdict = Verdict::LinkFailed, .link = check.link, .refusal = {}};
    case WriteCheck::Outcome::OtherChip:
      if (questions.WriteToOtherChip(OtherChipText(check, chosen, true, translate))) {
        return {};
      }
      return {.verdict = Verdict::Declined, .link = kDone, .refusal = {}};
    case WriteCheck::Outcome::Locked:
      return {.verdict = Verdict::Refused,
              .link = kDone,
              .refusal = FillText(translate(text::kChipLocked), HexByteText(check.lock))};
  }
  return {.verdict = Verdict::Declined, .link = kDone, .refusal = {}};
}

}  // namespace quintarel
