// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "devices/DeviceTable.h"
#include "link/MemoryTransfers.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/MemoryOperations.h"
#include "operations/TransferImage.h"
#include "operations/Translator.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"

namespace quintarel {

// What a compare of a memory with an image came to.
struct MemoryVerify {
  LinkResult result = kDone;  // kDone: the chip holds the image
  Differences found;
  // With differences: whether the chip's lock bits may be why, as read from it afterwards.
  bool lockMayExplain = false;
};

// Compares the memory with the image; differencesKept of them are listed, all are counted.
[[nodiscard]] MemoryVerify VerifyMemoryWithImage(ProgrammerLink& link, const DeviceEntry& chip,
                                                 Memory memory, const TransferImage& image,
                                                 std::size_t differencesKept,
                                                 const OperationProgress& progress);

// "Verification failed", naming the lock bits where they may explain it.
const char* VerifyFailureText(const MemoryVerify& verify);

struct MemoryWriteOptions {
  bool eraseFirst = false;  // a chip erase before the write (flash only)
  bool verifyAfter = true;  // the memory compared with the image once written
  std::size_t differencesKept = 1;
};

// Where a write of a file to a memory ended.
struct MemoryWriteOutcome {
  enum class Stage {
    Check,   // not started: see decision
    Erase,   // the erase before it failed: see link
    Write,   // the write failed: see link
    Verify,  // written, but the chip holds something else or could not be read: see verify
    Done,    // written, and verified where asked
  };
  Stage stage = Stage::Done;
  WriteCheck check;
  WriteDecision decision;
  LinkResult link = kDone;
  MemoryVerify verify;
  bool verified = false;  // Done after a verify
};

// The whole write of an image the caller loaded, on an open link: the chip checked (the chosen
// one, or the user says to write all the same; not locked against it), erased where asked,
// written, and read back where asked.
[[nodiscard]] MemoryWriteOutcome WriteMemoryFromImage(ProgrammerLink& link, const DeviceEntry& chip,
                                                      Memory memory, const TransferImage& image,
                                                      const MemoryWriteOptions& options,
                                                      WriteQuestions& questions,
                                                      const Translator& translate,
                                                      const OperationProgress& progress);

}  // namespace quintarel
