/*
 * Pins the pixel size of the catalogue's pictures, since the layout around them counts on it.
 * Single pictures are listed in a table with a function that fetches each one; numbered families
 * are checked in loops because their members share a size. The move arrows are measured against
 * the buttons they sit on, and the full list is checked for missing, repeated or empty pictures. A
 * new picture needs a size here and a higher total in the last test.
 */
#include "artwork/Artwork.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds a function instead of an image, so that filling the table at start-up fetches no picture;
// each is fetched when the test reaches it.
struct Sized {
    const char* name;
    std::function<QImage()> paint;
    QSize size;
};

// Functions without arguments are entered directly, while those that take a number are wrapped
// with it. Pressed images for the up and down scrolls lie wide, 78 by 37, and those for left and
// right stand upright, 37 by 78.
const Sized pictures[] = {
    {"logo strip", artwork::logoStrip, {566, 70}},
    {"moving logo", artwork::movingLogo, {294, 56}},
    {"maker's logo", artwork::makersLogo, {377, 40}},
    {"product logo", artwork::productLogo, {350, 88}},
    {"control pad", [] { return artwork::controlPad(); }, {154, 154}},
    {"pressed ScrollUp", [] { return artwork::pressedImage(1); }, {78, 37}},
    {"pressed OverScrollUp", [] { return artwork::pressedImage(2); }, {78, 37}},
    {"pressed ScrollRight", [] { return artwork::pressedImage(3); }, {37, 78}},
    {"pressed OverScrollRight", [] { return artwork::pressedImage(4); }, {37, 78}},
    {"pressed ScrollDown", [] { return artwork::pressedImage(5); }, {78, 37}},
    {"pressed OverScrollDown", [] { return artwork::pressedImage(6); }, {78, 37}},
    {"pressed ScrollLeft", [] { return artwork::pressedImage(7); }, {37, 78}},
    {"pressed OverScrollLeft", [] { return artwork::pressedImage(8); }, {37, 78}},
    {"pressed Pause", [] { return artwork::pressedImage(9); }, {26, 26}},
    {"pressed Show", [] { return artwork::pressedImage(10); }, {26, 26}},
    {"pressed Clear", [] { return artwork::pressedImage(11); }, {26, 26}},
    {"open folder", artwork::openFolder, {22, 19}},
    {"main window icon", artwork::mainWindowIcon, {32, 32}},
    {"splash icon", artwork::splashIcon, {32, 32}},
    {"picture button icon", artwork::pictureButtonIcon, {32, 32}},
    {"splash title", [] { return artwork::splashPicture(0); }, {350, 233}},
    {"splash scene", [] { return artwork::splashPicture(1); }, {350, 160}},
    {"splash close-up", [] { return artwork::splashPicture(2); }, {45, 47}},
    {"splash first pose", [] { return artwork::splashPicture(3); }, {145, 138}},
    {"splash second pose", [] { return artwork::splashPicture(4); }, {149, 141}},
    {"splash lit scene", [] { return artwork::splashPicture(5); }, {350, 233}},
    {"about picture", artwork::aboutPicture, {170, 127}},
};

TEST(PictureSizes, EachPictureHasItsSize) {
    for (const Sized& p : pictures) {
        // Names the table row in a failure, which would otherwise show only two sizes.
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.paint().size(), p.size);
    }
}

TEST(PictureSizes, NumberedPicturesHaveTheirListsSize) {
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(artwork::toolbarImage(k).size(), QSize(32, 32)) << "toolbar " << k;
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(artwork::entryIcon(k).size(), QSize(14, 14)) << "entry icon " << k;
    for (int k = 1; k <= 8; ++k) {
        // Frame and mask must have the same size, because they are laid over each other pixel for
        // pixel.
        EXPECT_EQ(artwork::ledSprite(k).size(), QSize(35, 56)) << "LED frame " << k;
        EXPECT_EQ(artwork::ledMask(k).size(), QSize(35, 56)) << "LED mask " << k;
    }
}

TEST(PictureSizes, MoveArrowsFitInsideTheirButtons) {
    struct Button {
        artwork::MoveArrow arrow;
        int widthTwips, heightTwips;
    };
    const Button buttons[] = {{artwork::MoveArrow::GreyUp, 360, 345},
                              {artwork::MoveArrow::GreyDown, 375, 330},
                              {artwork::MoveArrow::GreenUp, 375, 360},
                              {artwork::MoveArrow::GreenDown, 390, 345}};
    for (const Button& b : buttons) {
        // At 15 twips to a pixel, the first button of 360 by 345 becomes 24 by 23.
        const QSize button(b.widthTwips / 15, b.heightTwips / 15);
        EXPECT_EQ(artwork::moveArrowButtonSize(b.arrow), button);
        const QImage arrow = artwork::moveArrow(b.arrow);
        EXPECT_FALSE(arrow.isNull());
        // The button's raised frame keeps three pixels on each side.
        EXPECT_LE(arrow.width(), button.width() - 6);
        EXPECT_LE(arrow.height(), button.height() - 6);
        // Together with the upper limit this leaves three possible widths: on a button 24 pixels
        // wide the arrow may be 16, 17 or 18.
        EXPECT_GE(arrow.width(), button.width() - 8);
    }
}

TEST(PictureSizes, ContactSheetListsEveryPictureOnce) {
    const auto all = artwork::allPictures();
    QStringList names;
    // Each image is checked for content while its name is collected, so an entry without a picture
    // is reported by name.
    for (const auto& p : all) {
        EXPECT_FALSE(p.image.isNull()) << p.name.toStdString();
        names << p.name;
    }
    // Removing repeats shortens the list, so the sizes stay equal only if no two pictures share a
    // name.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), all.size());
    // 7 toolbar, 4 logos, pad, 11 pressed, 11 icons, 16 LED, folder, 3 icons,
    // 4 arrows, 6 splash, about.
    EXPECT_EQ(all.size(), 7 + 4 + 1 + 11 + 11 + 16 + 1 + 3 + 4 + 6 + 1);
}

} // namespace
