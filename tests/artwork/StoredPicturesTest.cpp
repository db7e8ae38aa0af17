// The program carries its pictures as the build drew them. Each one the
// catalogue hands out must be its drawing, pixel for pixel and in the same
// format, so that a picture stored in the wrong slot, size or line length
// shows here; numbers outside a family give no picture.
#include "artwork/Artwork.h"
#include "artwork/ArtworkDraw.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Numbered = std::function<QImage(int)>;

// The range includes both ends, and the stored and the drawn function are called with the same
// number. A picture without a number uses the range 0 to 0, which runs the loop once.
struct Family {
    const char* name;
    int first, last;
    Numbered stored, drawn;
};

// Fits a function without arguments to the numbered form by ignoring the number. The pointer is
// captured by value, so the result stays valid after this call returns.
Numbered single(QImage (*picture)()) {
    return [picture](int) {
        return picture();
    };
}

// Turns the loop's number into the enumeration, so the range given for the arrows is in the
// enumeration's values.
Numbered arrow(QImage (*picture)(artwork::MoveArrow)) {
    return [picture](int k) {
        return picture(artwork::MoveArrow(k));
    };
}

const Family families[] = {
    {"toolbar image", 1, 7, artwork::toolbarImage, artwork::draw::toolbarImage},
    {"logo strip", 0, 0, single(artwork::logoStrip), single(artwork::draw::logoStrip)},
    {"moving logo", 0, 0, single(artwork::movingLogo), single(artwork::draw::movingLogo)},
    {"maker's logo", 0, 0, single(artwork::makersLogo), single(artwork::draw::makersLogo)},
    {"product logo", 0, 0, single(artwork::productLogo), single(artwork::draw::productLogo)},
    {"control pad", 0, 0, single(artwork::controlPad),
     [](int) {
         // Code 0 lies outside the button codes 1 to 11, so this draws the pad with no button
         // pressed, to be held against the plain pad.
         return artwork::draw::controlPadPressed(0);
     }},
    {"pressed image", 1, 11, artwork::pressedImage, artwork::draw::pressedImage},
    {"entry icon", 1, 11, artwork::entryIcon, artwork::draw::entryIcon},
    {"LED frame", 1, 8, artwork::ledSprite, artwork::draw::ledSprite},
    {"LED mask", 1, 8, artwork::ledMask, artwork::draw::ledMask},
    {"open folder", 0, 0, single(artwork::openFolder), single(artwork::draw::openFolder)},
    {"main window icon", 0, 0, single(artwork::mainWindowIcon),
     single(artwork::draw::mainWindowIcon)},
    {"splash icon", 0, 0, single(artwork::splashIcon), single(artwork::draw::splashIcon)},
    {"picture button icon", 0, 0, single(artwork::pictureButtonIcon),
     single(artwork::draw::pictureButtonIcon)},
    {"move arrow", 0, 3, arrow(artwork::moveArrow), arrow(artwork::draw::moveArrow)},
    {"splash picture", 0, 5, artwork::splashPicture, artwork::draw::splashPicture},
    {"about picture", 0, 0, single(artwork::aboutPicture), single(artwork::draw::aboutPicture)},
};

// Walks the whole table and counts what it compares. The count at the end ties the table to the
// catalogue: a picture added there without a row or a wider range here makes the totals differ.
TEST(StoredPictures, EachIsItsDrawing) {
    int compared = 0;
    for (const Family& family : families)
        for (int k = family.first; k <= family.last; ++k) {
            const QImage stored = family.stored(k), drawn = family.drawn(k);
            SCOPED_TRACE(testing::Message() << family.name << " " << k);
            // Must come first: two null images would be equal, and the comparison would then prove
            // nothing.
            ASSERT_FALSE(drawn.isNull());
            // Size and format are checked apart from the content so that a failure tells which of
            // them is wrong; the image comparison alone says only that something differs.
            EXPECT_EQ(stored.size(), drawn.size());
            EXPECT_EQ(stored.format(), drawn.format());
            EXPECT_TRUE(stored == drawn);
            ++compared;
        }
    // Every picture of the catalogue is among them.
    EXPECT_EQ(compared, artwork::allPictures().size());
}

// The numbers tried lie next to the ends of the valid ranges, such as 0 and 8 for the toolbar's 1
// to 7, where a bound that is off by one would show.
TEST(StoredPictures, NumbersOutsideAFamilyGiveNoPicture) {
    const struct {
        const char* name;
        Numbered stored;
        int number;
    } outside[] = {
        {"toolbar image", artwork::toolbarImage, 0},
        {"toolbar image", artwork::toolbarImage, 8},
        {"pressed image", artwork::pressedImage, 0},
        {"pressed image", artwork::pressedImage, 12},
        {"entry icon", artwork::entryIcon, 12},
        {"LED frame", artwork::ledSprite, 0},
        {"LED mask", artwork::ledMask, 9},
        {"splash picture", artwork::splashPicture, -1},
        {"splash picture", artwork::splashPicture, 6},
    };
    for (const auto& c : outside)
        EXPECT_TRUE(c.stored(c.number).isNull()) << c.name << " " << c.number;
}

// A QImage shares its pixels until it is written to, so writing to a returned picture must first
// give it pixels of its own.
TEST(StoredPictures, ChangingAPictureLeavesTheStoreAlone) {
    QImage strip = artwork::logoStrip();
    strip.fill(Qt::white);
    strip.setPixel(0, 0, qRgb(1, 2, 3));
    // Fetches the picture afresh and compares it with the drawing; the changed copy plays no part.
    EXPECT_TRUE(artwork::logoStrip() == artwork::draw::logoStrip());
}

} // namespace
