// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "tests/ui/FormFixture.h"
#include "tests/ui/FormProbe.h"
#include "ui/About.h"

namespace quintarel {
namespace {

class AboutBoxTest : public FormFixture {
 protected:
  template <class Control>
  Control* Find(const char* name) const {
    return about.findChild<Control*>(QString::fromLatin1(name));
  }

  TAboutBox about{EnglishEdition()};
};

TEST_F(AboutBoxTest, ShowsProductVersionAndMakerOverThePicture) {
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About program"));
  EXPECT_EQ(about.minimumSize(), QSize(298, 161));
  EXPECT_EQ(about.maximumSize(), QSize(298, 161));
  EXPECT_EQ(Find<QFrame>("Panel1")->geometry(), QRect(8, 8, 281, 121));
  EXPECT_EQ(Find<QLabel>("ProgramIcon")->geometry(), QRect(8, 8, 265, 113));
  // 1000 by 415, scaled down with its proportions kept.
  EXPECT_EQ(Find<QLabel>("ProgramIcon")->pixmap().size(), QSize(265, 110));

  const QColor lime(0x00, 0xFF, 0x00);
  const QColor aqua(0x00, 0xFF, 0xFF);
  struct LabelRow {
    QLabel* label;
    QPoint place;
    const char* text;
    QColor colour;
  };
  const LabelRow rows[] = {
      {Find<QLabel>("ProductName"), {88, 16}, "QUINTAREL programmer", lime},
      {Find<QLabel>("Label1"), {88, 32}, "for AVR microcontrollers", lime},
      {Find<QLabel>("Version"), {88, 48}, "Version 2.0", lime},
      {Find<QLabel>("MakerLine"), {40, 72}, "Quintarel developers", aqua},
      {Find<QLabel>("WebAddress"), {40, 88}, "quintarel.example.org", aqua},
      {Find<QLabel>("Label2"), {112, 104}, "2013", about.palette().color(QPalette::WindowText)},
  };
  for (const LabelRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.label->parentWidget(), Find<QFrame>("Panel1"));
    EXPECT_EQ(row.label->pos(), row.place);
    EXPECT_EQ(row.label->size(), row.label->sizeHint());
    EXPECT_EQ(row.label->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.colour);
    EXPECT_FALSE(row.label->autoFillBackground());
  }
  EXPECT_EQ(Find<QPushButton>("OKButton")->geometry(), QRect(111, 132, 75, 25));
  EXPECT_EQ(Find<QPushButton>("OKButton")->text(), QStringLiteral("&OK"));
  EXPECT_TRUE(Find<QPushButton>("OKButton")->isDefault());
}

// The About box and the content window carry the edition's icon, as the main window does, not
// the platform's generic one.
TEST_F(AboutBoxTest, EveryWindowCarriesTheEditionsIcon) {
  const QImage icon = QIcon(QString::fromLatin1(EnglishEdition().windowIcon)).pixmap(32).toImage();
  ASSERT_FALSE(icon.isNull());
  const QWidget* windows[] = {&form, &about, &FormProbe(form).ContentWindow()};
  for (const QWidget* window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), icon);
  }
}

TEST_F(AboutBoxTest, TheQuestionButtonShowsItModallyAndEnterClosesIt) {
  ShowActive();
  QWidget* shown = nullptr;
  QTimer::singleShot(0, [&shown] {
    shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  Press("Button1");
  const TAboutBox* about = FormProbe(form).AboutBox();
  EXPECT_EQ(shown, about);
  EXPECT_FALSE(about->isVisible());
  EXPECT_EQ(about->result(), QDialog::Accepted);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quintarel
