// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "ui/Dialogs.h"

namespace quintarel {

// Dialogs that show nothing: messages and questions are recorded, questions and file dialogs
// answered from a script.
class RecordingDialogs : public Dialogs {
 public:
  struct FileRequest {
    bool save;
    FileDialogOptions options;
  };

  struct Message {
    QString text;
    MessageKind kind;
  };

  void ShowMessage(const QString& text, MessageKind kind = MessageKind::Information) override;
  bool Confirm(const QString& text, const QString& accept) override;
  QString ChooseFileToOpen(const FileDialogOptions& options) override;
  QString ChooseFileToSave(const FileDialogOptions& options) override;

  // The next file dialogs' answers, in order; an empty answer is a cancel, and so is a
  // dialog for which no answer is left.
  void AnswerFileDialogs(const QStringList& answers);
  // The next questions' answers, in order; a question with none left is cancelled.
  void AnswerQuestions(const std::vector<bool>& answers);

  QStringList messages;
  std::vector<Message> shownMessages;  // the same with their kinds, cleared on their own
  QStringList questions;
  std::vector<FileRequest> fileRequests;

 private:
  QString NextAnswer();
  std::deque<QString> answers_;
  std::deque<bool> questionAnswers_;
};

}  // namespace quintarel
