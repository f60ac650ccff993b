// SPDX-License-Identifier: MIT
#include "operations/FileWriteText.h"

#include <cerrno>
#include <cstring>

#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

const char* OurReasonWords(int error) {
  switch (error) {
    case 0:
      return nullptr;
    case ENOENT:
      return text::kReasonNoFolder;
    case EACCES:
      return text::kReasonPermissionDenied;
    case EPERM:
      return text::kReasonNotPermitted;
    case EISDIR:
      return text::kReasonFolder;
    case ENOTDIR:
      return text::kReasonPathNotFolder;
    case ELOOP:
      return text::kReasonLinkLoop;
    case ENAMETOOLONG:
      return text::kReasonNameTooLong;
    case EROFS:
      return text::kReasonReadOnlyFileSystem;
    case EMFILE:
    case ENFILE:
      return text::kReasonTooManyFiles;
    case ENOSPC:
      return text::kReasonDiskFull;
#ifdef EDQUOT  // not on Windows
    case EDQUOT:
      return text::kReasonQuota;
#endif
    case EFBIG:
      return text::kReasonFileTooLarge;
    case EIO:
      return text::kReasonDiskError;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return text::kReasonBusy;
    default:
      return nullptr;
  }
}

const char* SystemReasonText(int error) {
  if (error == 0) {
    return nullptr;
  }
  const char* ours = OurReasonWords(error);
  return ours != nullptr ? ours : std::strerror(error);
}

FileWriteText FileWriteFailureText(ReplacementProblem problem, int error) {
  if (problem == ReplacementProblem::NotRegularFile) {
    return {text::kNotRegularTarget, nullptr};
  }
  const char* reason = SystemReasonText(error);
  return reason != nullptr ? FileWriteText{text::kCannotWriteFile, reason}
                           : FileWriteText{text::kCannotWriteFileNoReason, nullptr};
}

}  // namespace quintarel
