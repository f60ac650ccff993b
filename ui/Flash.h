// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "ui/ContentHost.h"
#include "ui/Dialogs.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace quintarel {

// The memory content window, made hidden by the main window when it first shows a content; the
// main window fills and shows it. Its caption names its mode. It shows a memory two ways, each
// on its tab: as rows of addresses, bytes and ASCII (MemoryView.h), made from the bytes it was
// given, and as the text that Save writes: the Intel HEX listing of a read, the text of a file
// opened. Its buttons save and open that text and program or read the memory of that mode
// through the main window. Esc closes it.
class TFlashForm : public QWidget {
  Q_OBJECT

 public:
  TFlashForm(ContentHost& host, Dialogs& dialogs);

  // Sizes and places the window for a screen whose free area is available, as showing it on a
  // screen does: its start size where it fits, else cut to the area, its buttons still in view
  // at the bottom and the view above them smaller.
  void FitInto(const QRect& available);

  ContentMode Mode() const { return mode_; }
  // An image read from the chip: its rows, and its Intel HEX listing as the text.
  void SetImage(const std::uint8_t* image, std::int64_t size);
  // A file's content, opened for the mode's memory: its text, and the rows of the image it
  // gives (or why it gives none).
  void SetFileContent(const QString& name, const std::string& content, ContentMode mode);
  // Nothing shown on either tab.
  void Clear();
  // Takes the mode and its caption and shows the window in front of the main window.
  void ShowIn(ContentMode mode);

 private:
  void SaveClick();
  void OpenClick();
  void WriteToMemoryClick();
  void ReadFromMemoryClick();

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The tabs above the buttons' row, which stays at the bottom, for a window of that size.
  void PlaceChildren(QSize size);

  ContentHost& host_;
  Dialogs& dialogs_;
  ContentMode mode_ = ContentMode::Flash;
  QTabWidget* tabs_;
  QPlainTextEdit* rows_;
  QPlainTextEdit* text_;  // lines separated by LF; saved with CR LF
  QPushButton* buttons_[4];
};

}  // namespace quintarel
