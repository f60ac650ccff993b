// SPDX-License-Identifier: MIT
#include "ui/ByteTextRefusal.h"

#include "operations/OperationTexts.h"
#include "ui/Mainform.h"
#include "ui/QtText.h"

namespace quintarel {
namespace {

namespace text = operation_text;

struct EditWords {
  const char* name;
  std::string_view example;
};

// The defaults of the ATMega8 where no device is chosen; the lock bits have no default but
// unprogrammed, FF, which the Default button of the lock group shows too.
EditWords WordsOf(ConfigByte byte, const DeviceEntry* chip) {
  switch (byte) {
    case ConfigByte::LF:
      return {text::kLowFuseEdit, chip != nullptr ? chip->lfDefault : "E1"};
    case ConfigByte::HF:
      return {text::kHighFuseEdit, chip != nullptr ? chip->hfDefault : "D9"};
    case ConfigByte::EF:
      return {text::kExtendedFuseEdit, chip != nullptr ? chip->efDefault : "FF"};
    case ConfigByte::LB:
      return {text::kLockBitsEdit, "FF"};
  }
  return {"", ""};
}

}  // namespace

QString ByteTextRefusal(ConfigByte byte, const DeviceEntry* chip) {
  const EditWords words = WordsOf(byte, chip);
  return TForm1::tr(text::kByteTextRefused).arg(TForm1::tr(words.name), FromView(words.example));
}

}  // namespace quintarel
