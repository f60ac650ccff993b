// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>

#include "ui/ContentHost.h"
#include "ui/Dialogs.h"

class QPlainTextEdit;

namespace quintarel {

class ScreenFit;

// The memory content window, made hidden by the main window when it first shows a content; the
// main window fills and shows it. Its caption names its mode; its buttons save and open the
// text shown and program or read the memory of that mode through the main window.
class TFlashForm : public QWidget {
  Q_OBJECT

 public:
  TFlashForm(ContentHost& host, Dialogs& dialogs);
  ~TFlashForm() override;

  // Sizes and places the window for a screen whose free area is available, as showing it on a
  // screen does: the designed size where it fits, else cut short with its controls scrolling.
  void FitInto(const QRect& available);

  ContentMode Mode() const { return mode_; }
  // The lines shown, separated by LF; saved with CR LF.
  void SetText(const QString& text);
  // Takes the mode and its caption and shows the window in front of the main window.
  void ShowIn(ContentMode mode);

 protected:
  // Cut short and moved into the screen's free area where it would not fit there (ScreenFit).
  void showEvent(QShowEvent* event) override;

 private:
  // Its controls, placed at the design font, scaled to the window's and fitted to the screen.
  void FitToFont();
  void SaveClick();
  void OpenClick();
  void WriteToMemoryClick();
  void ReadFromMemoryClick();

  ContentHost& host_;
  Dialogs& dialogs_;
  ContentMode mode_ = ContentMode::Flash;
  QPlainTextEdit* text_;
  std::unique_ptr<ScreenFit> screenFit_;
};

}  // namespace quintarel
