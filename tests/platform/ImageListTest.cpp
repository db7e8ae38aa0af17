#include "platform/ImageList.h"

#include <gtest/gtest.h>

// Drawing an image masked leaves its mask colour out and keeps every other pixel.
TEST(ImageList, MaskColourBecomesTransparent) {
    ImageList list(QSize(2, 1), QColor(0, 0, 0));
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(200, 10, 10));
    list.add(image);

    const QImage drawn = list.masked(1).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(1, 0)), 255);
    EXPECT_EQ(qRed(drawn.pixel(1, 0)), 200);
    EXPECT_TRUE(list.masked(2).isNull());
}
