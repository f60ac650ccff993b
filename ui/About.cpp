// SPDX-License-Identifier: MIT
#include "ui/About.h"

#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <initializer_list>

#include "ui/Controls.h"
#include "ui/ScreenFit.h"
#include "ui/WindowLook.h"
#include "ui/WindowScale.h"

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

// The chip's left edge (its left pins) in the picture, as a share of the picture's width: the
// text of the top rows must end before it to stay readable (ui/about/draw-picture).
constexpr double kChipLeftShare = 742.0 / 1000.0;
// The gap kept between a text and the chip, and the leftmost place the top rows may move to:
// the maker's rows' own left edge, clear of the parts at the board's left.
constexpr int kChipGap = 3;
constexpr int kLeftmostRow = 40;

// Rows whose text would run onto the chip (a longer translation) move left together, keeping
// their common left edge, just far enough to end before it; rows that fit keep their place.
void KeepBesideChip(std::initializer_list<QLabel*> rows, int chipLeft, int leftmostRow) {
  int right = 0;
  for (const QLabel* row : rows) {
    right = std::max(right, row->x() + row->width());
  }
  const int shift = std::max(0, right - (chipLeft - kChipGap));
  for (QLabel* row : rows) {
    row->move(std::max(leftmostRow, row->x() - shift), row->y());
  }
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
  const WindowScale scale = ScaleOf(*this);
  if (edition.windowIcon != nullptr) {
    setWindowIcon(QIcon(QString::fromLatin1(edition.windowIcon)));
  }

  auto* panel = PlaceControl<QFrame>(this, "Panel1", {8, 8, 281, 121});
  // A lowered outer and a raised inner bevel: an etched frame.
  panel->setFrameStyle(QFrame::Box | QFrame::Sunken);

  picture_ = PlaceControl<QLabel>(panel, "ProgramIcon", {8, 8, 265, 113});
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picturePath_ = QString::fromLatin1(edition.aboutPicture);
  picture_->setPixmap(PicturePlace(picturePath_, picture_->size()));

  const QColor lime(0x00, 0xFF, 0x00);
  const QColor aqua(0x00, 0xFF, 0xFF);
  QLabel* product = PlaceTextOnPicture(panel, "ProductName", {88, 16}, tr(texts.productName), lime);
  QLabel* subtitle = PlaceTextOnPicture(panel, "Label1", {88, 32}, tr(texts.subtitle), lime);
  QLabel* version = PlaceTextOnPicture(panel, "Version", {88, 48}, tr(texts.version), lime);
  if (const int pictureWidth = picture_->pixmap().width(); pictureWidth > 0) {
    KeepBesideChip({product, subtitle, version}, picture_->x() + int(pictureWidth * kChipLeftShare),
                   scale.X(kLeftmostRow));
  }
  PlaceTextOnPicture(panel, "MakerLine", {40, 72}, tr(texts.makerLine), aqua);
  PlaceTextOnPicture(panel, "WebAddress", {40, 88}, tr(texts.webAddress), aqua);
  PlaceTextOnPicture(panel, "Label2", {112, 104}, tr(texts.year), {});

  auto* ok = PlaceControl<QPushButton>(this, "OKButton", {111, 132, 75, 25});
  ok->setText(tr("&OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The OK button's row stays in view where the box is cut short.
  screenFit_ = std::make_unique<ScreenFit>(*this, scale.Of(QSize(298, 161)), scale.Y(132));
  screenFit_->SizeFor(QRect(QPoint(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FitInto(const QRect& available) {
  screenFit_->FitInto(available);
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (!picturePath_.isEmpty()) {
    picture_->setPixmap(FittedPicture(picturePath_, picture_->size()));
    picturePath_.clear();
  }
  QDialog::showEvent(event);
  if (const QScreen* shown = screen()) {
    screenFit_->FitInto(shown->availableGeometry());
  }
}

}  // namespace quintarel
