// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace quintarel {

// What a file dialog offers: a filter as "description|pattern", the extension that a bare
// name gets ("hex", or empty for none), and whether a file to open may be named before it
// exists (the target of a later read).
struct FileDialogOptions {
  QString filter;
  QString defaultSuffix;
  bool newNameAllowed = false;
  QStringList otherFilters;  // offered after filter, in the same form
  // The filter selected when the dialog opens: filter itself when empty.
  QString selectedFilter;
};

// What a message tells, shown by its box's icon: a result, or a failure or refusal.
enum class MessageKind { Information, Warning };

// The modal conversations of the windows: messages, questions and file choices.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Blocks until the user presses OK.
  virtual void ShowMessage(const QString& text, MessageKind kind = MessageKind::Information) = 0;
  // A question whose default answer is Cancel: true only when the user pressed the button
  // labelled accept.
  virtual bool Confirm(const QString& text, const QString& accept) = 0;
  // The chosen file's path, or empty when the user cancelled.
  virtual QString ChooseFileToOpen(const FileDialogOptions& options) = 0;
  // Replaces an existing file without asking; empty when the user cancelled.
  virtual QString ChooseFileToSave(const FileDialogOptions& options) = 0;
};

}  // namespace quintarel
