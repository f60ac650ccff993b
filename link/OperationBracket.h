// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "link/ProgrammerLink.h"

namespace quintarel {

// Whether an operation ends by setting the break (the chip's RESET released, so it runs).
enum class FinalBreak { No, Yes };

// Opens the programmer's line by the link's port name through the link's opener; with a port
// finder, by the name it chooses now. On success the
// port is held and the opened-on-demand flag set, and a line on another plugging-in of the
// programmer than the last settings were sent over owes them again (ProgrammerSettings);
// otherwise no port is held, failedOpenings counts one more, the cause is kept in
// lastOpenFailure and handed to the link's reportOpenFailure, when it has one.
// Shows nothing. Under KeepOpen a line already held stays in use. True when a port is held
// afterwards.
bool ConnectProg(ProgrammerLink& link);

// The bracket around every operation that talks to the programmer.
// ClosePerOperation: open on demand when the flag is clear; run the body only while a port is
// open, then the final break; close when the flag is set. The flag is not a count: a nested
// operation finds it set, uses the open port and closes it at its end, so the outer one goes
// on with the port closed and any later nested operation opens it anew.
// KeepOpen: the body runs at once on whatever port is held (without one its transfers fail),
// its stale input discarded first, then the final break; nothing is opened or closed, but for
// a line that vanished: it is closed, and the next operation opens the port again.
// A cancelled operation (port.CancelRequested()) always ends with the break set, and under
// KeepOpen its port is closed too, to be opened again by the next operation; once cancelled,
// an operation does not start at all (LastFailure() Cancelled).
// True when the body ran.
bool RunOperation(ProgrammerLink& link, FinalBreak finalBreak, const std::function<void()>& body);

// The end of an operation that opened the port itself with ConnectProg instead of running in
// RunOperation (Autodetect, whose nested reads each run in their own bracket): the break set,
// then the port closed when the operation opened it under ClosePerOperation, or when it was
// cancelled under either policy; a port kept open that is closed so counts as lost, and the next
// operation opens it again.
void EndOperationOutsideBracket(ProgrammerLink& link);

}  // namespace quintarel
