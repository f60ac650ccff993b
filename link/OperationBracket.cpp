// SPDX-License-Identifier: MIT
#include "link/OperationBracket.h"

#include <iostream>

namespace quintarel {

bool ConnectProg(ProgrammerLink& link) {
  ProgrammerPort& port = link.port;
  if (port.handle) {
    return true;
  }
  const std::string& name = link.portName;
  std::string reason;
  port.handle = link.opener.Open(name, reason);
  port.openedOnDemand = port.handle != nullptr;
  if (port.handle) {
    link.lastOpenFailure.clear();
    return true;
  }
  link.lastOpenFailure = reason.empty() ? "cannot be opened" : reason;
  std::cerr << "programmer port " << name << ": " << link.lastOpenFailure << '\n';
  return false;
}

bool RunOperation(ProgrammerLink& link, FinalBreak finalBreak, const std::function<void()>& body) {
  ProgrammerPort& port = link.port;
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
    if (finalBreak == FinalBreak::Yes) {
      SetBreak(port);
    }
    if (port.handle && port.handle->Vanished()) {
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
    if (finalBreak == FinalBreak::Yes) {
      SetBreak(port);
    }
  }
  if (port.openedOnDemand) {
    ClosePort(port);
  }
  return bodyRan;
}

}  // namespace quintarel
