// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

// The content window's memo holds its lines separated by LF, the last line ending as its
// source did; its files separate them by CR LF.

// The most bytes of a file that the memo takes: far above the largest listing (128 KB of
// flash), low enough that any file is shown without a long wait.
inline constexpr std::size_t kLargestMemoFile = 4 * 1024 * 1024;

// A file's text for the memo: CR LF, LF alone and CR alone each end a line.
QString MemoTextOfFile(const QByteArray& bytes);
// The memo's text as a file holds it, every line break CR LF.
QByteArray FileTextOfMemo(const QString& text);
// The Intel HEX listing of a memory image, every line, the end record included, ending in LF.
QString MemoListing(const std::uint8_t* image, std::int64_t size);

enum class MemoFileRead { Done, CannotOpen, TooLarge };
// Reads the named file's content for the content window, which shows it as text
// (MemoTextOfFile) and as the image it gives; what is no regular file cannot be opened.
MemoFileRead ReadMemoFile(const QString& path, std::string& content);

// Why a save failed (None: it did not), with the system's errno where it gave one.
struct MemoFileSave {
  ReplacementProblem problem = ReplacementProblem::None;
  int error = 0;
};
// Saves the memo's text under the name, whole or not at all, as FileReplacement replaces a
// file: a file of that name keeps its content unless the new text was written completely, and
// what is no regular file is left alone.
MemoFileSave SaveMemoFile(const QString& path, const QString& text);

}  // namespace quintarel
