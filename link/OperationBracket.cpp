// SPDX-License-Identifier: MIT
#include "link/OperationBracket.h"

#include <utility>

namespace quintarel {

namespace {

// An operation's end lets the port go; a port kept open counts as lost, so that the next
// operation opens it again.
void LetGo(ProgrammerLink& link) {
  if (link.policy == PortPolicy::KeepOpen) {
    link.port.CloseAsLost();
  } else {
    link.port.Close();
  }
}

}  // namespace

bool ConnectProg(ProgrammerLink& link) {
  ProgrammerPort& port = link.port;
  if (port.IsOpen()) {
    return true;
  }
  if (link.portFinder != nullptr) {
    link.portChoice = ChoosePort(*link.portFinder);
    link.portName = link.portChoice.portName;
  }
  const std::string& name = link.portName;
  OpenFailure failure;
  if (std::unique_ptr<SerialLine> line = link.opener.Open(name, failure)) {
    port.Adopt(std::move(line));
    link.lastOpenFailure.reset();
    return true;
  }
  link.lastOpenFailure = std::move(failure);
  ++link.failedOpenings;
  if (link.reportOpenFailure != nullptr) {
    link.reportOpenFailure(name, *link.lastOpenFailure);
  }
  return false;
}

bool RunOperation(ProgrammerLink& link, FinalBreak finalBreak, const std::function<void()>& body) {
  ProgrammerPort& port = link.port;
  // After a cancel nothing more reaches the programmer: a nested operation neither opens the
  // port again nor runs, and a port still held is let go with the chip running.
  if (port.RefuseWhenCancelled()) {
    if (port.IsOpen()) {
      port.SetBreak();
      LetGo(link);
    }
    return false;
  }
  if (link.policy == PortPolicy::KeepOpen) {
    // A programmer unplugged and plugged in again is a new line, opened for the next operation.
    if (port.LineLost()) {
      ConnectProg(link);
    }
    // What came after the last operation's frames answers none of this one's.
    port.DiscardStaleInput();
    body();
    if (finalBreak == FinalBreak::Yes || port.CancelRequested()) {
      port.SetBreak();
    }
    // A cancelled operation leaves the chip running and the port free; the next one opens it
    // again, as after a programmer that was unplugged.
    if (port.IsOpen() && (port.LineVanished() || port.CancelRequested())) {
      LetGo(link);
    }
    return true;
  }
  if (!port.OpenedOnDemand()) {
    ConnectProg(link);
  }
  bool bodyRan = false;
  if (port.IsOpen()) {
    body();
    bodyRan = true;
    if (finalBreak == FinalBreak::Yes || port.CancelRequested()) {
      port.SetBreak();
    }
  }
  if (port.OpenedOnDemand()) {
    port.Close();
  }
  return bodyRan;
}

void EndOperationOutsideBracket(ProgrammerLink& link) {
  ProgrammerPort& port = link.port;
  port.SetBreak();
  // A cancelled operation lets the port go under either policy, as every cancelled operation.
  if ((port.OpenedOnDemand() && link.policy == PortPolicy::ClosePerOperation) ||
      port.CancelRequested()) {
    LetGo(link);
  }
}

}  // namespace quintarel
