// SPDX-License-Identifier: MIT
#include "ui/SearchableChoice.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace quintarel {

void MakeSearchable(QComboBox& list) {
  list.setEditable(true);
  list.setInsertPolicy(QComboBox::NoInsert);
  // The list's own completer works on its model, so that a completion is the list's activated().
  QCompleter* completer = list.completer();
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  QObject::connect(list.lineEdit(), &QLineEdit::editingFinished, &list,
                   [&list] { list.setEditText(list.itemText(list.currentIndex())); });
}

}  // namespace quintarel
