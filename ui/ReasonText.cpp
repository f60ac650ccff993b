// SPDX-License-Identifier: MIT
#include "ui/ReasonText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "operations/OperationTexts.h"

namespace quintarel {
namespace {

constexpr const char* kContext = "quintarel::TForm1";

// The system's own words for an error, and ours: a port's, where they differ from a file's.
struct SystemReason {
  int error;
  const char* text;
};
constexpr SystemReason kSystemReasons[] = {
    {EISDIR, operation_text::kReasonFolder},
    {ENOTDIR, operation_text::kReasonPathNotFolder},
    {ENOTTY, QT_TRANSLATE_NOOP("quintarel::TForm1", "it is not a serial line")},
    {EIO, QT_TRANSLATE_NOOP("quintarel::TForm1", "the device does not answer")},
    {ELOOP, operation_text::kReasonLinkLoop},
    {ENAMETOOLONG, operation_text::kReasonNameTooLong},
    {EROFS, operation_text::kReasonReadOnlyFileSystem},
    {EMFILE, operation_text::kReasonTooManyFiles},
    {ENFILE, operation_text::kReasonTooManyFiles},
    {EINVAL, QT_TRANSLATE_NOOP("quintarel::TForm1", "it cannot be used as a serial line")},
};

// The link's and the emulated programmer's reasons; %1 and %2 stand for what varies.
constexpr const char* kPatterns[] = {
    QT_TRANSLATE_NOOP("quintarel::TForm1", "not a serial line"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "cannot be opened"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "no emulated device named \"%1\""),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "a programmer without a chip has no board options"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "a programmer without a chip has no state file"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "the emulated programmer of this run is %1"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "a board option is missing after the last comma"),
    QT_TRANSLATE_NOOP("quintarel::TForm1",
                      "unknown board option \"%1\" (the options are crystal=FREQUENCY and "
                      "clock=FREQUENCY)"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "the board option %1 is given twice"),
    QT_TRANSLATE_NOOP("quintarel::TForm1",
                      "\"%1\" is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz"),
    QT_TRANSLATE_NOOP("quintarel::TForm1",
                      "a board drives XTAL1 from a crystal or from a clock, not from both"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "no device line"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "not a regular file"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "cannot be locked"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "in use by another run of the emulated programmer"),
    QT_TRANSLATE_NOOP("quintarel::TForm1", "line %1: %2"),
};

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

// The pattern as an expression: its text exactly, %1 and %2 anything.
QRegularExpression PatternExpression(const QString& pattern) {
  QString expression = QRegularExpression::escape(pattern);
  expression.replace(QStringLiteral("\\%1"), QStringLiteral("(.+)"));
  expression.replace(QStringLiteral("\\%2"), QStringLiteral("(.+)"));
  return QRegularExpression(QLatin1Char('^') + expression + QLatin1Char('$'));
}

}  // namespace

QString ReasonText(const std::string& reason) {
  for (const SystemReason& known : kSystemReasons) {
    if (reason == std::strerror(known.error)) {
      return Translated(known.text);
    }
  }
  const QString text = QString::fromStdString(reason);
  for (const char* pattern : kPatterns) {
    const QRegularExpressionMatch match =
        PatternExpression(QString::fromLatin1(pattern)).match(text);
    if (!match.hasMatch()) {
      continue;
    }
    QString said = Translated(pattern);
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
      // What follows a line number is a reason of its own.
      const QString part = match.captured(i);
      said = said.arg(i == 2 ? ReasonText(part.toStdString()) : part);
    }
    return said;
  }
  // "PATH: reason", as the state file's reasons come: the path stays, the reason is said.
  const qsizetype colon = text.indexOf(QStringLiteral(": "));
  if (colon > 0) {
    const QString rest = ReasonText(text.mid(colon + 2).toStdString());
    if (rest != text.mid(colon + 2)) {
      return text.left(colon + 2) + rest;
    }
  }
  return text;
}

}  // namespace quintarel
