// SPDX-License-Identifier: MIT
#include "link/OperationBracket.h"

#include <utility>

namespace quintarel {

bool ConnectProg(ProgrammerLink& link) {
  ProgrammerPort& port = link.port;
  if (port.handle) {
    return true;
  }
  if (link.portFinder != nullptr) {
    link.portChoice = ChoosePort(*link.portFinder);
    link.portName = link.portChoice.portName;
  }
  const std::string& name = link.portName;
  OpenFailure failure;
  port.handle = link.opener.Open(name, failure);
  port.openedOnDemand = port.handle != nullptr;
  if (port.handle) {
    link.lastOpenFailure.reset();
    NoteLineOpened(port.settings, *port.handle);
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
  if (port.cancelRequested) {
    port.lastFailure = TransferFailure::Cancelled;
    if (port.handle) {
      SetBreak(port);
      ClosePort(port);
      link.lineLost = link.policy == PortPolicy::KeepOpen;
    }
    return false;
  }
  if (link.policy == PortPolicy::KeepOpen) {
    // A programmer unplugged and plugged in again is a new line, opened for the next operation.
    if (!port.handle && link.lineLost && ConnectProg(link)) {
      link.lineLost = false;
    }
    if (port.handle) {
      // What came after the last operation's frames answers none of this one's.
      port.handle->DiscardInput();
    }
    body();
    if (finalBreak == FinalBreak::Yes || port.cancelRequested) {
      SetBreak(port);
    }
    // A cancelled operation leaves the chip running and the port free; the next one opens it
    // again, as after a programmer that was unplugged.
    if (port.handle && (port.handle->Vanished() || port.cancelRequested)) {
      ClosePort(port);
      link.lineLost = true;
    }
    return true;
  }
  if (!port.openedOnDemand) {
    ConnectProg(link);
  }
  bool bodyRan = false;
  if (port.handle) {
    body();
    bodyRan = true;
    if (finalBreak == FinalBreak::Yes || port.cancelRequested) {
      SetBreak(port);
    }
  }
  if (port.openedOnDemand) {
    ClosePort(port);
  }
  return bodyRan;
}

}  // namespace quintarel
