/*
 * Checks what the LED pictures show rather than their sizes: where the logo strip is black, how
 * icons and frames stand out from their mask colour, and how the splash pictures fit together.
 * Most tests count or compare single pixels through the same accessors the program draws from. The
 * expected places are pixel positions written into the tests, so moving a motif or a picture means
 * changing them here as well.
 */
#include "artwork/Artwork.h"

#include <gtest/gtest.h>

namespace {

const QRgb grey = qRgb(192, 192, 192);
const QRgb black = qRgb(0, 0, 0);

// Only red, green and blue are compared; the masking drops alpha, so pictures of different formats
// can be counted alike.
int countNot(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xffffff) != (colour & 0xffffff) ? 1 : 0;
    return n;
}

TEST(LogoStrip, BandIsBlackWhereTheToolbarStands) {
    const QImage strip = artwork::logoStrip();
    for (int y = 7; y <= 62; ++y)
        for (int x = 127; x <= 439; ++x)
            ASSERT_EQ(strip.pixel(x, y) & 0xffffff, 0u) << x << "," << y;
    // Left and right of the band the strip shows its LEDs.
    EXPECT_GT(countNot(strip.copy(0, 0, 127, 70), black), 500);
    // With columns 127 to 439 taken by the band, the right part begins at 440 and its 126 columns
    // end at 565.
    EXPECT_GT(countNot(strip.copy(440, 0, 126, 70), black), 500);
}

TEST(MaskedPictures, BackgroundIsTheMaskColourAndTheMotifIsNot) {
    struct Case {
        const char* name;
        QImage image;
        QRgb mask;
    };
    std::vector<Case> cases;
    for (int k = 1; k <= 7; ++k)
        cases.push_back({"toolbar", artwork::toolbarImage(k), black});
    for (int k = 1; k <= 11; ++k)
        cases.push_back({"entry icon", artwork::entryIcon(k), grey});
    for (int k = 1; k <= 8; ++k)
        cases.push_back({"LED frame", artwork::ledSprite(k), grey});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The corner pixel stands for the background, so no motif may reach it.
        EXPECT_EQ(c.image.pixel(0, 0) & 0xffffff, c.mask & 0xffffff);
        const int motif = countNot(c.image, c.mask);
        // More than a tenth must differ from the mask: for a 14 by 14 icon, 196 / 10 gives 19, so
        // at least 20 pixels.
        EXPECT_GT(motif, c.image.width() * c.image.height() / 10);
        EXPECT_LT(motif, c.image.width() * c.image.height());
    }
}

TEST(MaskedPictures, EntryIconsDifferFromEachOther) {
    // Starting b after a compares each of the 55 pairs once and never an icon with itself.
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 11; ++b)
            EXPECT_NE(artwork::entryIcon(a), artwork::entryIcon(b)) << a << " and " << b;
}

TEST(LedSample, MaskCoversExactlyTheSpritesLeds) {
    for (int k = 1; k <= 8; ++k) {
        const QImage sprite = artwork::ledSprite(k);
        const QImage mask = artwork::ledMask(k);
        // Both sides ask whether the pixel differs from grey, so the mask's own colour on the LEDs
        // does not matter, only its outline.
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x)
                ASSERT_EQ(sprite.pixel(x, y) != grey, mask.pixel(x, y) != grey)
                    << "frame " << k << " at " << x << "," << y;
    }
}

TEST(LedSample, EveryFrameMovesTheAnimationOn) {
    // The remainder closes the circle: frame 8 is compared with 8 % 8 + 1 = 1, so the step back to
    // the start must show a change too.
    for (int k = 1; k <= 8; ++k)
        EXPECT_NE(artwork::ledSprite(k), artwork::ledSprite(k % 8 + 1)) << "frame " << k;
}

TEST(SplashPictures, CloseUpAndPosesBlendIntoThePicturesBelow) {
    // Each of them lies in front of a bigger picture; its edge pixels must
    // match what they cover so that no rectangle shows. Places in pixels of
    // the title picture (the panel's twips less the title's 225, 435, / 15).
    struct Cover {
        int index, under;
        QPoint at;
    };
    const Cover covers[] = {{2, 1, {59, 30}}, {3, 5, {34, 25}}, {4, 5, {31, 22}}};
    for (const Cover& c : covers) {
        const QImage front = artwork::splashPicture(c.index);
        const QImage back = artwork::splashPicture(c.under);
        for (int y = 0; y < front.height(); ++y)
            for (int x = 0; x < front.width(); ++x) {
                // Only the outermost ring is compared, since the inside is meant to differ. For
                // the 45 by 47 close-up that is 2 * (45 + 47) - 4 = 180 pixels.
                const bool edge =
                    x == 0 || y == 0 || x == front.width() - 1 || y == front.height() - 1;
                // Edge pixels that would fall outside the picture below have nothing to match and
                // must not be read from it.
                if (edge && back.rect().contains(c.at + QPoint(x, y))) {
                    ASSERT_EQ(front.pixel(x, y), back.pixel(c.at + QPoint(x, y)))
                        << "picture " << c.index << " at " << x << "," << y;
                }
            }
    }
}

TEST(SplashPictures, SceneCoversTheUpperPartOfTheTitle) {
    // Below the scene the title picture shows the product name, identical
    // in the dark and the lit version's layout, only brighter when lit.
    const QImage title = artwork::splashPicture(0);
    const QImage lit = artwork::splashPicture(5);
    // The scene is 160 rows high, so the name starts at row 160 and its 73 rows reach the title's
    // last row, 232.
    const QRect name(0, 160, 350, 73);
    EXPECT_GT(countNot(title.copy(name), black), 1000);
    long dark = 0, bright = 0;
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = 0; x < 350; ++x) {
            dark += qGray(title.pixel(x, y));
            bright += qGray(lit.pixel(x, y));
        }
    // Both sums run over the same pixels, so the larger one is the brighter picture on average.
    EXPECT_GT(bright, dark);
}

} // namespace
