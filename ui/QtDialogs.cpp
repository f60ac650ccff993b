// SPDX-License-Identifier: MIT
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quintarel {

namespace {

QString RunFileDialog(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen && !options.newNameAllowed
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const QString& filter : QStringList{options.filter} + options.otherFilters) {
    if (!filter.isEmpty()) {
      filters.append(QtFileFilter(filter));
    }
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
  }
  if (!options.selectedFilter.isEmpty()) {
    dialog.selectNameFilter(QtFileFilter(options.selectedFilter));
  }
  dialog.setDefaultSuffix(options.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().first();
}

}  // namespace

void QtDialogs::ShowMessage(const QString& text, MessageKind kind) {
  QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                  Title(), text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

bool QtDialogs::Confirm(const QString& text, const QString& accept) {
  QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::Cancel,
                  QApplication::activeWindow());
  QPushButton* write = box.addButton(accept, QMessageBox::AcceptRole);
  // Enter and Esc both cancel: only a deliberate press of the button goes on.
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == write;
}

QString QtDialogs::Title() const {
  // Translated at each box: the translation may be installed after the dialogs were made.
  return QApplication::translate("quintarel::TForm1", edition_.windowCaption);
}

QString QtDialogs::ChooseFileToOpen(const FileDialogOptions& options) {
  return RunFileDialog(options, QFileDialog::AcceptOpen);
}

QString QtDialogs::ChooseFileToSave(const FileDialogOptions& options) {
  return RunFileDialog(options, QFileDialog::AcceptSave);
}

QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) {
    return filter;
  }
  return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + u')';
}

}  // namespace quintarel
