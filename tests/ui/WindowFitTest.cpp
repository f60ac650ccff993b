// SPDX-License-Identifier: MIT
// The windows on a desktop with a larger font and a smaller screen than they were drawn for.
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <optional>

#include "tests/ui/DesktopLook.h"
#include "tests/ui/FormFixture.h"
#include "ui/About.h"
#include "ui/Flash.h"

namespace quintarel {
namespace {

// The free area of 1366 x 768 at 1.5 times, and of a 1024 x 600 screen, each below a 32 pixel
// panel.
const QRect kScaledLaptop{0, 32, 910, 480};
const QRect kNetbook{0, 32, 1024, 568};

QRect InWindow(const QWidget& control) {
  return QRect(control.mapTo(control.window(), QPoint()), control.size());
}

// A control the scroll bars can bring into view: inside the scrolled controls, which the bars'
// ranges cover, and, unless it holds others or is a long file name's edit, no larger than the
// view.
bool Reachable(const QScrollArea& area, const QWidget& control) {
  const QRect inControls(control.mapTo(area.widget(), QPoint()), control.size());
  const QSize view = area.viewport()->size();
  const bool covered =
      area.horizontalScrollBar()->maximum() >= area.widget()->width() - view.width() &&
      area.verticalScrollBar()->maximum() >= area.widget()->height() - view.height();
  const bool fits = qobject_cast<const QGroupBox*>(&control) != nullptr ||
                    qobject_cast<const QLineEdit*>(&control) != nullptr ||
                    (control.width() <= view.width() && control.height() <= view.height());
  return covered && fits && area.widget()->rect().contains(inControls);
}

// Every window fitted to an area, with the frame the test platform gives it (none).
void ExpectInside(const QWidget& window, const QRect& area) {
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << window.objectName().toStdString() << " " << window.frameGeometry().width() << "x"
      << window.frameGeometry().height() << "+" << window.x() << "+" << window.y();
}

struct Case {
  const char* name;
  std::optional<QFont> font;  // the desktop's; none for the design font
  QRect area;
};

const Case kCases[] = {
    {"design font at 1.5 times on 1366 x 768", std::nullopt, kScaledLaptop},
    {"14 pt on 1366 x 768 at 1.5 times", LargeDesktopFont(), kScaledLaptop},
    {"14 pt on 1024 x 600", LargeDesktopFont(), kNetbook},
};

TEST(WindowFit, WhereTheWindowDoesNotFitEveryControlScrollsIntoViewAndTheProgressRowStays) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::optional<DesktopLook> desktop;
    if (c.font) {
      desktop.emplace(*c.font);
    }
    EmulatedForm main;
    TForm1& form = main.form;
    form.FitInto(c.area);
    form.show();
    form.FitInto(c.area);
    ExpectInside(form, c.area);
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ScrolledControls"));
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->parentWidget(), &form);
    for (const char* name : {"Label6", "ProgressBar1", "Button1"}) {
      auto* control = form.findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->parentWidget(), &form) << name;
      EXPECT_TRUE(form.rect().contains(control->geometry())) << name;
      EXPECT_GE(control->y(), area->geometry().bottom()) << name;
    }
    auto* group = form.findChild<QWidget*>(QStringLiteral("GroupBox1"));
    ASSERT_TRUE(area->widget()->isAncestorOf(group));
    for (QWidget* control : group->findChildren<QWidget*>()) {
      if (!control->objectName().isEmpty() && control->isVisibleTo(&form)) {
        EXPECT_TRUE(Reachable(*area, *control)) << control->objectName().toStdString();
      }
    }
  }
}

TEST(WindowFit, TabFromTheProgressRowScrollsTheFirstControlIntoView) {
  const DesktopLook desktop(LargeDesktopFont());
  EmulatedForm main;
  main.form.FitInto(kScaledLaptop);
  main.ShowActive();
  auto* area = main.form.findChild<QScrollArea*>(QStringLiteral("ScrolledControls"));
  ASSERT_NE(area, nullptr);
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  main.Button("Button1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(main.Button("Button1"), Qt::Key_Tab);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_EQ(focused, main.Button("ConnectContr"));
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

// A label's text is level with the field it names (the reported fault was 6 to 8 pixels).
TEST(WindowFit, LabelsStayLevelWithTheirFieldsUnderALargerFont) {
  const DesktopLook desktop(LargeDesktopFont());
  EmulatedForm main;
  const struct {
    const char* label;
    const char* field;
  } pairs[] = {
      {"Label12", "Manual"}, {"Label13", "SCK"},         {"Label14", "Voltage"}, {"Label1", "ID"},
      {"Label5", "CalCell"}, {"Label7", "HF"},           {"Label8", "LF"},       {"Label9", "EF"},
      {"Label11", "LB"},     {"Label6", "ProgressBar1"},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.label);
    auto* label = main.form.findChild<QWidget*>(QString::fromLatin1(pair.label));
    auto* field = main.form.findChild<QWidget*>(QString::fromLatin1(pair.field));
    ASSERT_TRUE(label != nullptr && field != nullptr);
    EXPECT_NEAR(InWindow(*label).center().y(), InWindow(*field).center().y(), 2);
  }
}

// The clipping checks of the design font (MainformLayoutTest) under the larger font, in both
// no label runs into a neighbour, every device's bit names fit their boxes.
TEST(WindowFit, NothingIsClippedUnderALargerFont) {
  const DesktopLook desktop(LargeDesktopFont());
  {
    EmulatedForm main;
    for (const QLabel* label : main.form.findChildren<QLabel*>()) {
      for (const QObject* sibling : label->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(sibling);
        if (other != nullptr && other != label) {
          EXPECT_FALSE(label->geometry().intersects(other->geometry()))
              << label->objectName().toStdString() << " meets "
              << other->objectName().toStdString();
        }
      }
    }
    for (const DeviceEntry& device : DeviceTable()) {
      main.ChooseWithoutWire(std::string(device.name).c_str());
      for (const QCheckBox* box : main.form.findChildren<QCheckBox*>()) {
        EXPECT_LE(box->sizeHint().width(), box->width())
            << device.name << " " << box->text().toStdString();
      }
    }
  }
}

TEST(WindowFit, TheContentWindowAndTheAboutBoxKeepTheirButtonsInView) {
  const DesktopLook desktop(LargeDesktopFont());
  EmulatedForm main;
  TFlashForm& content = main.Probe().ContentWindow();
  TAboutBox about(EnglishEdition());
  for (const QRect& area : {kScaledLaptop, kNetbook}) {
    for (QWidget* window : {static_cast<QWidget*>(&content), static_cast<QWidget*>(&about)}) {
      SCOPED_TRACE(window->objectName().toStdString() + " in " + std::to_string(area.width()) +
                   "x" + std::to_string(area.height()));
      if (window == &content) {
        content.FitInto(area);
      } else {
        about.FitInto(area);
      }
      ExpectInside(*window, area);
      for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->parentWidget() == window) {
          EXPECT_TRUE(window->rect().contains(button->geometry()))
              << button->objectName().toStdString();
          EXPECT_LE(button->sizeHint().width(), button->width())
              << button->objectName().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace quintarel
