// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "link/OpenFailure.h"
#include "link/ProgrammerPort.h"
#include "operations/Translator.h"

namespace quintarel {

// How the texts of an opening's failure are said: in the few words that follow
// "programmer port NAME: " on the command line and standard error, or as the window's line
// below "Controlles is not connected", which tells what to do about a port that is missing,
// refused or held and gives the system's errors in our words.
enum class OpenFailureWording { Reason, Advice };

// Why the port could not be opened, through translate. A state file's failure starts with the
// file's name, one of its lines' with "line N: ".
std::string OpenFailureText(const OpenFailure& failure, OpenFailureWording wording,
                            const Translator& translate = Untranslated);

// Writes "programmer port NAME: reason" to standard error, in English: a ProgrammerLink's
// reportOpenFailure.
void ReportOpenFailure(const std::string& portName, const OpenFailure& failure);

// The source text both front ends give for a transfer that failed for a cause of the link's
// own: the programmer gone, bytes no frame asked for, settings a re-plugged programmer did not
// take. Null for any other cause, which the operation's result words itself.
const char* LinkCauseText(TransferFailure failure);

}  // namespace quintarel
