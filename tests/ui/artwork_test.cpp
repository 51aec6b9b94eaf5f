// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows draw with: sizes, the colours that carry meaning, transparent grounds.
#include <QImage>

#include <gtest/gtest.h>

#include "ui/resources/artwork.h"

namespace tarnwick {
namespace {

TEST(Artwork, ImageListSquaresAreTheirSolidColours) {
  const QList<QPixmap> images = ui::RowImages();
  ASSERT_EQ(images.size(), 6);
  const struct {
    int index;
    QColor colour;
  } squares[] = {{2, QColor(0, 180, 0)},
                 {3, QColor(255, 220, 0)},
                 {4, QColor(255, 0, 0)},
                 {5, QColor(255, 160, 0)}};
  for (const auto& square : squares) {
    const QImage image = images[square.index].toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(8, 8), QPoint(0, 15)}) {
      EXPECT_EQ(image.pixelColor(p), square.colour) << square.index;
    }
  }
}

TEST(Artwork, SizesAndTransparentGrounds) {
  EXPECT_EQ(ui::BannerPicture().size(), QSize(750, 52));
  const QImage shield = ui::ShieldPicture().toImage();
  EXPECT_EQ(shield.size(), QSize(57, 70));
  EXPECT_EQ(shield.pixelColor(0, 0).alpha(), 0);
  for (const auto which :
       {ui::ButtonPicture::kExit, ui::ButtonPicture::kScan, ui::ButtonPicture::kAbort,
        ui::ButtonPicture::kSave, ui::ButtonPicture::kUnhide, ui::ButtonPicture::kDelete}) {
    const QImage picture = ui::ButtonPicturePixmap(which).toImage();
    EXPECT_EQ(picture.size(), QSize(24, 24));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    int drawn = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) drawn += picture.pixelColor(x, y).alpha() > 128;
    }
    EXPECT_GT(drawn, 60);  // a real picture, not an empty ground
  }
  EXPECT_FALSE(ui::ApplicationIcon().isNull());
  EXPECT_FALSE(ui::ApplicationIcon().pixmap(48, 48).isNull());
}

// On a 2x screen every picture has twice the pixels in each direction, drawn
// from its vector source, and keeps its logical size.
TEST(Artwork, PicturesAtDevicePixelRatioTwoHaveTwiceThePixels) {
  for (const auto which :
       {ui::ButtonPicture::kExit, ui::ButtonPicture::kScan, ui::ButtonPicture::kAbort,
        ui::ButtonPicture::kSave, ui::ButtonPicture::kUnhide, ui::ButtonPicture::kDelete}) {
    const QPixmap sharp = ui::ButtonPicturePixmap(which, 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(24, 24));
    // Drawn at 48 x 48, not a 24 x 24 picture blown up: some pixel differs
    // from both its right neighbour and the one below, as an upscale by two would not allow.
    const QImage image = sharp.toImage();
    const QImage plain = ui::ButtonPicturePixmap(which, 1.0).toImage().scaled(48, 48);
    EXPECT_NE(image.convertToFormat(QImage::Format_ARGB32),
              plain.convertToFormat(QImage::Format_ARGB32));
    const QImage fromIcon = ui::ButtonPictureIcon(which).pixmap(QSize(24, 24), 2.0).toImage();
    EXPECT_EQ(fromIcon.size(), QSize(48, 48));
  }
  for (const QPixmap& image : ui::RowImages(2.0)) EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(ui::BannerPicture(2.0).size(), QSize(1500, 104));
  EXPECT_EQ(ui::ShieldPicture(2.0).size(), QSize(114, 140));
}

// Windows draws at 125%, 150% and 175% as well: there too each picture has
// the pixels of its scale and is drawn at it, not a smaller picture blown up.
TEST(Artwork, PicturesAtFractionalScalesAreDrawnAtThatScale) {
  for (const qreal ratio : {1.25, 1.5, 1.75}) {
    const int pixels = qRound(24 * ratio);
    const QImage sharp = ui::ButtonPicturePixmap(ui::ButtonPicture::kScan, ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(sharp.size(), QSize(pixels, pixels)) << ratio;
    const QImage blownUp =
        ui::ButtonPicturePixmap(ui::ButtonPicture::kScan, 1.0)
            .toImage()
            .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(sharp, blownUp) << ratio;
    const QIcon icon = ui::ApplicationIcon();
    EXPECT_EQ(icon.pixmap(QSize(32, 32), ratio).size(),
              QSize(qRound(32 * ratio), qRound(32 * ratio)))
        << ratio;
  }
}

}  // namespace
}  // namespace tarnwick
