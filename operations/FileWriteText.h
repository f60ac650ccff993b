// SPDX-License-Identifier: MIT
#pragma once

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

// What both front ends say of a file that could not be written: text is a source text of
// OperationTexts.h with %1 for the file and, where reason is set, %2 for it. The reason is a
// source text too for the errors we word, else the system's own words.
struct FileWriteText {
  const char* text;
  const char* reason;
};
FileWriteText FileWriteFailureText(ReplacementProblem problem, int error);

// The source text of a system error in our words; the system's own for one we do not word,
// null for none (0).
const char* SystemReasonText(int error);
// Our words alone: null for an error we do not word.
const char* OurReasonWords(int error);

}  // namespace quintarel
