// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows draw with: sizes, the colours that carry meaning, transparent grounds.
#include <QImage>

#include <gtest/gtest.h>

#include "ui/artwork.h"

namespace tarnwick {
namespace {

TEST(Artwork, ImageListSquaresAreTheirSolidColours) {
  const QList<QPixmap> images = ui::ImageListPictures();
  ASSERT_EQ(images.size(), 6);
  const struct {
    int index;
    QColor colour;
  } squares[] = {{2, QColor(0, 180, 0)}, {3, QColor(255, 220, 0)}, {4, QColor(255, 0, 0)}, {5, QColor(255, 160, 0)}};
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
  for (const auto which : {ui::ButtonPicture::kExit, ui::ButtonPicture::kScan, ui::ButtonPicture::kAbort,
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
}

}  // namespace
}  // namespace tarnwick
