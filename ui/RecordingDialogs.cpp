// SPDX-License-Identifier: MIT
#include "ui/RecordingDialogs.h"

namespace quintarel {

void RecordingDialogs::ShowMessage(const QString& text, MessageKind kind) {
  messages.append(text);
  shownMessages.push_back({text, kind});
}

bool RecordingDialogs::Confirm(const QString& text, const QString&) {
  questions.append(text);
  if (questionAnswers_.empty()) {
    return false;
  }
  const bool answer = questionAnswers_.front();
  questionAnswers_.pop_front();
  return answer;
}

void RecordingDialogs::AnswerQuestions(const std::vector<bool>& answers) {
  questionAnswers_.insert(questionAnswers_.end(), answers.begin(), answers.end());
}

QString RecordingDialogs::ChooseFileToOpen(const FileDialogOptions& options) {
  fileRequests.push_back({false, options});
  return NextAnswer();
}

QString RecordingDialogs::ChooseFileToSave(const FileDialogOptions& options) {
  fileRequests.push_back({true, options});
  return NextAnswer();
}

void RecordingDialogs::AnswerFileDialogs(const QStringList& answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

QString RecordingDialogs::NextAnswer() {
  if (answers_.empty()) {
    return {};
  }
  QString answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace quintarel
