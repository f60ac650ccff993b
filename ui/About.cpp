// SPDX-License-Identifier: MIT
#include "ui/About.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "ui/Controls.h"
#include "ui/WindowLook.h"

namespace quintarel {

namespace {

QLabel* PlaceTextOnPicture(QWidget* panel, const char* name, QPoint topLeft, const QString& text,
                           const QColor& colour) {
  QLabel* label = PlaceLabel(panel, name, topLeft, text);
  if (colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
  return label;
}

// A picture's size scaled to fit the place with its proportions kept, each side rounded to the
// nearest pixel (Qt's own fit drops the fraction); empty for a picture that cannot be read.
QSize FittedSize(const QSize& picture, const QSize& place) {
  if (picture.isEmpty()) {
    return {};
  }
  const double scale =
      std::min(double(place.width()) / picture.width(), double(place.height()) / picture.height());
  return {qRound(picture.width() * scale), qRound(picture.height() * scale)};
}

// The place of the picture, transparent: its size comes from the file's header alone.
QPixmap PicturePlace(const QString& path, const QSize& place) {
  const QSize fitted = FittedSize(QImageReader(path).size(), place);
  if (fitted.isEmpty()) {
    return {};
  }
  QPixmap blank(fitted);
  blank.fill(Qt::transparent);
  return blank;
}

QPixmap FittedPicture(const QString& path, const QSize& place) {
  const QPixmap picture(path);
  const QSize fitted = FittedSize(picture.size(), place);
  return fitted.isEmpty() ? QPixmap()
                          : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

TAboutBox::TAboutBox(const Edition& edition, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  const AboutTexts& texts = edition.about;
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr(texts.caption));
  setFont(WindowFont());
  setFixedSize(298, 161);

  Panel1 = PlaceControl<QFrame>(this, "Panel1", {8, 8, 281, 121});
  // A lowered outer and a raised inner bevel: an etched frame.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  ProgramIcon = PlaceControl<QLabel>(Panel1, "ProgramIcon", {8, 8, 265, 113});
  ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_ = QString::fromLatin1(edition.aboutPicture);
  ProgramIcon->setPixmap(PicturePlace(picture_, ProgramIcon->size()));

  const QColor lime(0x00, 0xFF, 0x00);
  const QColor aqua(0x00, 0xFF, 0xFF);
  ProductName = PlaceTextOnPicture(Panel1, "ProductName", {88, 16}, tr(texts.productName), lime);
  Label1 = PlaceTextOnPicture(Panel1, "Label1", {88, 32}, tr(texts.subtitle), lime);
  Version = PlaceTextOnPicture(Panel1, "Version", {88, 48}, tr(texts.version), lime);
  MakerLine = PlaceTextOnPicture(Panel1, "MakerLine", {40, 72}, tr(texts.makerLine), aqua);
  WebAddress = PlaceTextOnPicture(Panel1, "WebAddress", {40, 88}, tr(texts.webAddress), aqua);
  Label2 = PlaceTextOnPicture(Panel1, "Label2", {112, 104}, tr(texts.year), {});

  OKButton = PlaceControl<QPushButton>(this, "OKButton", {111, 132, 75, 25});
  OKButton->setText(tr("OK"));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (!picture_.isEmpty()) {
    ProgramIcon->setPixmap(FittedPicture(picture_, ProgramIcon->size()));
    picture_.clear();
  }
  QDialog::showEvent(event);
}

}  // namespace quintarel
