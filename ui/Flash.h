#pragma once

#include <QWidget>

namespace quintarel {

// The memory content window: created hidden at start-up; the main window fills and shows it.
class TFlashForm : public QWidget {
  Q_OBJECT

 public:
  explicit TFlashForm(QWidget* parent = nullptr);
};

}  // namespace quintarel
