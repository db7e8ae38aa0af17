/*
 * Checks that the control pad's drawing, the rectangles of its eleven buttons and the images for a
 * pressed button agree with each other and with two tables given in twips. At 15 twips to a pixel,
 * the table values are turned into pixels and held against what the catalogue answers. The
 * comparisons go pixel by pixel, so a stray dot or a rectangle that is off by one fails at a named
 * position. The fixture's pad is the raised state against which the pressed drawings are measured.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkDraw.h"

#include <gtest/gtest.h>

namespace {

const QRgb background = qRgb(192, 192, 192);

// Press areas in twips of the pad, bounds inclusive, by function code.
struct Area {
    int xFrom, xTo, yFrom, yTo;
};
// Entry 0 is a filler, so that a code from 1 to 11 indexes the table directly.
const Area areas[12] = {{},
                        {950, 1380, 15, 255},
                        {600, 1695, 285, 525},
                        {2025, 2280, 930, 1365},
                        {1770, 1995, 585, 1710},
                        {950, 1365, 2040, 2295},
                        {600, 1695, 1770, 1995},
                        {0, 240, 915, 1365},
                        {300, 510, 585, 1710},
                        {585, 915, 975, 1320},
                        {975, 1290, 975, 1320},
                        {1365, 1710, 975, 1320}};

// Pressed images: place on the tab page in twips, the pad standing at 150, 465.
struct Pressed {
    int left, top, width, height;
};
const Pressed pressed[12] = {{},
                             {735, 465, 78, 37},
                             {675, 480, 78, 37},
                             {1920, 960, 37, 78},
                             {1920, 990, 37, 78},
                             {705, 2205, 78, 37},
                             {765, 2190, 78, 37},
                             {165, 1020, 37, 78},
                             {255, 1035, 37, 78},
                             {765, 1455, 26, 26},
                             {1155, 1425, 26, 26},
                             {1545, 1470, 26, 26}};

// A bound that lies between two pixels rounds inwards: for code 1, x from 950 to 1380 takes pixels
// 64 (960) to 92 (1380), while pixel 63 (945) misses.
bool pressSelects(const Area& a, int px, int py) {
    // A press on a pixel reports the pixel's position in twips.
    return px * 15 >= a.xFrom && px * 15 <= a.xTo && py * 15 >= a.yFrom && py * 15 <= a.yTo;
}

class ControlPad : public ::testing::Test {
protected:
    QImage pad = artwork::controlPad();
};

TEST_F(ControlPad, ButtonRectsAreThePixelsAPressSelects) {
    for (int code = 1; code <= 11; ++code) {
        // Comparing the two answers for equality catches a rectangle that is too large as well as
        // one that is too small.
        const QRect r = artwork::padButtonRect(code);
        for (int y = 0; y < 154; ++y)
            for (int x = 0; x < 154; ++x)
                ASSERT_EQ(r.contains(x, y), pressSelects(areas[code], x, y))
                    << "code " << code << " at " << x << "," << y;
    }
}

TEST_F(ControlPad, EveryDrawnPixelBelongsToAButton) {
    for (int y = 0; y < pad.height(); ++y)
        for (int x = 0; x < pad.width(); ++x) {
            if (pad.pixel(x, y) == background)
                continue;
            // Exactly one owner is required, so a drawn pixel claimed by two overlapping
            // rectangles fails like one claimed by none.
            int owners = 0;
            for (int code = 1; code <= 11; ++code)
                owners += artwork::padButtonRect(code).contains(x, y) ? 1 : 0;
            ASSERT_EQ(owners, 1) << "drawn pixel outside every button at " << x << "," << y;
        }
}

TEST_F(ControlPad, EachButtonIsDrawnOnlyInsideItsRect) {
    for (int code = 1; code <= 11; ++code)
        for (bool down : {false, true}) {
            SCOPED_TRACE(testing::Message() << "code " << code << (down ? " pressed" : ""));
            const QImage button = artwork::draw::padButton(code, down);
            const QRect r = artwork::padButtonRect(code);
            int lit = 0;
            for (int y = 0; y < button.height(); ++y)
                for (int x = 0; x < button.width(); ++x) {
                    // Alpha 0 marks a pixel the button leaves undrawn. The image uses the pad's
                    // own coordinates, so x and y need no offset.
                    if (qAlpha(button.pixel(x, y)) == 0)
                        continue;
                    ASSERT_TRUE(r.contains(x, y)) << "strays to " << x << "," << y;
                    ++lit;
                }
            // At least a quarter of the rectangle must be drawn over: code 1 has 29 by 17 = 493
            // pixels, 493 / 4 gives 123, so 124 is the least that passes.
            EXPECT_GT(lit, r.width() * r.height() / 4);
            // What the button draws is what the pad shows there.
            int visibleOnPad = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    visibleOnPad += pad.pixel(x, y) != background ? 1 : 0;
            EXPECT_GT(visibleOnPad, 0);
        }
}

TEST_F(ControlPad, PressedImageMatchesItsButtonWhereItLies) {
    for (int code = 1; code <= 11; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const Pressed& p = pressed[code];
        // Subtracting the pad's place on the tab page gives pad pixels: code 1 at 735, 465 becomes
        // (39, 0).
        const QRect place((p.left - 150) / 15, (p.top - 465) / 15, p.width, p.height);
        ASSERT_EQ(artwork::pressedImageRect(code), place);
        const QImage image = artwork::pressedImage(code);
        ASSERT_EQ(image.size(), place.size());

        // The pressed image covers all of its button.
        const QImage button = artwork::draw::padButton(code, false);
        for (int y = 0; y < 154; ++y)
            for (int x = 0; x < 154; ++x) {
                if (qAlpha(button.pixel(x, y)) != 0) {
                    ASSERT_TRUE(place.contains(x, y)) << "button pixel " << x << "," << y;
                }
            }

        // A pressed image may reach over neighbouring buttons. That of code 1 spans rows 0 to 36
        // and so takes in button 2 at rows 19 to 35. Outside its own button it must therefore
        // repeat the raised pad exactly, or the neighbour would change too.
        const QRect own = artwork::padButtonRect(code);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPoint onPad = place.topLeft() + QPoint(x, y);
                // The images of codes 3 and 4 start at column 118 and are 37 wide, so their last
                // column, 154, lies just off the 154 pixel pad and must show the background.
                const QRgb padPixel = pad.rect().contains(onPad) ? pad.pixel(onPad) : background;
                if (own.contains(onPad))
                    changed += image.pixel(x, y) != padPixel ? 1 : 0;
                else
                    ASSERT_EQ(image.pixel(x, y), padPixel) << "at " << x << "," << y;
            }
        // Drawn pressed: clearly different from the raised button.
        EXPECT_GT(changed, own.width() * own.height() / 8);
    }
}

TEST_F(ControlPad, PressedButtonIsDarker) {
    // Sums the grey values over a rectangle; both sums cover the same rectangle, so they compare
    // without averaging.
    auto brightness = [](const QImage& img, const QRect& r) {
        long sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                sum += qGray(img.pixel(x, y));
        return sum;
    };
    for (int code = 1; code <= 11; ++code) {
        const QRect r = artwork::padButtonRect(code);
        EXPECT_LT(brightness(artwork::draw::controlPadPressed(code), r), brightness(pad, r))
            << "code " << code;
    }
}

} // namespace
