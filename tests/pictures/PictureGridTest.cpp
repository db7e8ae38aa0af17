/*
 * Drives the picture editor through its real window and checks the cells stored in its grid, the
 * pixels of the box's image and what the window shows, including where these may differ. Input
 * arrives as mouse clicks, direct calls to the mouse handler or decoded column lines. Positions
 * are in cell units, with the lines that close column k and row k at k + 0.9. Column 16 is stored
 * but lies outside the drawing.
 */
#include "PictureEditorFixture.h"
#include "support/Painted.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

const QColor Black(Qt::black);
const QColor White(Qt::white);

using PictureGrid = PictureEditorTest;

TEST_F(PictureGrid, BoxIsTheDesignedSizeInThePanel) {
    EXPECT_EQ(box->geometry(), QRect(8, 8, 181, 180));
    EXPECT_EQ(box->image().size(), QSize(181, 180));
    EXPECT_EQ(box->parentWidget(), static_cast<QWidget*>(editor->pnlCreatePic));
}

TEST_F(PictureGrid, DrawsSixteenLinesEachWayAndWhiteCells) {
    const QImage& image = box->image();
    for (int k = 0; k < 16; ++k) {
        const QPoint line = box->pixelAt(k + 0.9, k + 0.9);
        for (int along = 0; along < 180; along += 7) {
            EXPECT_EQ(image.pixelColor(line.x(), along), Black) << "vertical " << k;
            EXPECT_EQ(image.pixelColor(along, line.y()), Black) << "horizontal " << k;
        }
        EXPECT_EQ(image.pixelColor(line.x() - 1, 3), White) << "one pixel wide " << k;
        for (int r = 0; r < 16; ++r)
            EXPECT_FALSE(drawnLit(k, r));
    }
}

// The fixture already derives from GoogleTest's base class, so only the parameter interface is
// added; TestWithParam would bring in a second copy of that base.
class AnyButton : public PictureEditorTest,
                  public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(AnyButton, PressTogglesTheCellAndMarksThePictureChanged) {
    press(cellCentre(3, 12), GetParam());
    EXPECT_TRUE(drawnLit(3, 12));
    EXPECT_EQ(editor->grid.at(3, 12), PicGrid::Lit);
    EXPECT_TRUE(editor->PictureChanged);
    // Comparing the whole grid catches a press that also changes another cell.
    PicGrid expected;
    expected.set(3, 12, PicGrid::Lit);
    EXPECT_EQ(editor->grid.cells, expected.cells);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnyButton,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

// The line closing column 4 lies at 4.9, and the strip from there to 5 still counts as column 4;
// rounding 4.95 to the nearest column would toggle 5. The click goes through pixel conversion,
// while the direct call passes the exact coordinate.
TEST_F(PictureGrid, PressJustRightOfALineTogglesTheCellOnItsLeft) {
    const QPoint strip = box->pixelAt(4.95, 2.5);
    press(strip);
    EXPECT_TRUE(drawnLit(4, 2));
    EXPECT_FALSE(drawnLit(5, 2));
    EXPECT_EQ(editor->grid.at(4, 2), PicGrid::Lit);
    EXPECT_EQ(editor->grid.at(5, 2), PicGrid::Dark);

    editor->picCreatePic_MouseDown(0, 0, 4.95, 7.2);
    EXPECT_TRUE(drawnLit(4, 7));
    EXPECT_FALSE(drawnLit(5, 7));
}

TEST_F(PictureGrid, TwoPressesLeaveTheCellDarkWithItsLinesDrawn) {
    // Whole images are compared, so a fill that wiped part of a line without redrawing it would
    // fail.
    const QImage before = box->image().copy();
    press(cellCentre(6, 9));
    press(cellCentre(6, 9));
    EXPECT_FALSE(drawnLit(6, 9));
    EXPECT_EQ(editor->grid.at(6, 9), PicGrid::Dark);
    EXPECT_EQ(box->image(), before);
}

// Between the fill and the redrawn lines the toggle lets events run: caught
// there, darkening a cell shows where its fill begins.
TEST_F(PictureGrid, MiddleColumnsFillFromTheLineBeforeThem) {
    const struct {
        int column;
        int firstPixel;
    } cases[] = {{7, 79}, {8, 89}, {9, 101}, {10, 113}};
    for (const auto& c : cases) {
        const QPoint centre = cellCentre(c.column, 5);
        press(centre);
        const QImage lit = box->image().copy();
        QImage during;
        // Queued before the press so that it runs when the toggle processes events. Had it not run
        // by the end of the press, the image would still be null and the ASSERT would stop the
        // test.
        QMetaObject::invokeMethod(
            qApp, [&] { during = box->image().copy(); }, Qt::QueuedConnection);
        press(centre);
        ASSERT_FALSE(during.isNull());
        int first = centre.x();
        // Walks left from the centre over pixels that were black when lit and white in the
        // half-drawn image, ending at the leftmost pixel the fill changed. For column 7 that is
        // 79, and pixel 78 must be untouched.
        while (first > 0 && lit.pixelColor(first - 1, centre.y()) == Black &&
               during.pixelColor(first - 1, centre.y()) == White)
            --first;
        EXPECT_EQ(first, c.firstPixel) << "column " << c.column;
        EXPECT_EQ(during.pixelColor(first - 1, centre.y()), lit.pixelColor(first - 1, centre.y()));
    }
}

TEST_F(PictureGrid, CoveringTheBoxKeepsTheDrawing) {
    press(cellCentre(2, 2));
    editor->pnlCreatePic->hide();
    editor->pnlCreatePic->show();
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.pixelColor(cellCentre(2, 2)), Black);
    EXPECT_EQ(shown.pixelColor(cellCentre(3, 2)), White);
    EXPECT_EQ(shown.pixelColor(box->pixelAt(2.9, 0.5)), Black);
}

// The box repaints only what changed since its last paint: after every kind
// of drawing, with its repaints delivered, the window shows the box's image.
TEST_F(PictureGrid, TheWindowShowsTheImageAfterEveryDrawing) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    // Sending the posted events delivers pending repaints before the comparison. The box's area is
    // then cut out of the window by mapping its corner to window coordinates.
    const auto showsTheImage = [this] {
        QCoreApplication::sendPostedEvents();
        const QRect place(box->mapTo(frm.get(), QPoint(0, 0)), box->size());
        return shownOnScreen(*frm).copy(place) == box->image();
    };
    // Order matters: each step draws over what the one before left, and the second press darkens
    // the cell only because the first lit it. In the first step, 8421 lights rows 15, 10, 5 and 0.
    const struct {
        const char* step;
        std::function<void()> draw;
    } steps[] = {
        {"a column decoded",
         [this] {
             editor->DecodePictureColumn(QStringLiteral("8421\r"), 3);
         }},
        {"the next column",
         [this] {
             editor->DecodePictureColumn(QStringLiteral("FFFF\r"), 4);
         }},
        {"a cell pressed on",
         [this] {
             press(cellCentre(9, 2));
         }},
        {"the same cell pressed off",
         [this] {
             press(cellCentre(9, 2));
         }},
        {"the lines drawn again",
         [this] {
             editor->DrawPictureGrid();
         }},
        {"cells far apart",
         [this] {
             editor->picCreatePic_MouseDown(0, 0, 0.5, 0.5);
             editor->picCreatePic_MouseDown(0, 0, 15.5, 15.5);
         }},
        {"the grid drawn afresh",
         [this] {
             freshGrid();
         }},
        {"the last column",
         [this] {
             editor->DecodePictureColumn(QStringLiteral("0180\r"), 15);
         }},
    };
    ASSERT_TRUE(showsTheImage());
    for (const auto& s : steps) {
        s.draw();
        EXPECT_TRUE(showsTheImage()) << s.step;
    }
}

// Stored cells and drawing are separate state, so emptying the box as well takes a wipe and
// redraw, as in freshGrid.
TEST_F(PictureGrid, ClearingTheGridLeavesTheDrawnCells) {
    press(cellCentre(0, 0));
    press(cellCentre(15, 15));
    editor->ClearPictureGrid();
    EXPECT_EQ(editor->grid.at(0, 0), PicGrid::Dark);
    EXPECT_EQ(editor->grid.at(15, 15), PicGrid::Dark);
    EXPECT_TRUE(drawnLit(0, 0));
    EXPECT_TRUE(drawnLit(15, 15));
}

// Index 16 is one past the last drawn column, and a cell stored there outlives the clear.
TEST_F(PictureGrid, ClearingKeepsTheHiddenColumn) {
    editor->DecodePictureColumn(QStringLiteral("0001\r"), 16);
    editor->ClearPictureGrid();
    EXPECT_EQ(editor->grid.at(16, 0), PicGrid::Lit);
}

// 8001 has bits 15 and 0 set, so those rows of column 16 are stored while row 1 stays dark, all
// without touching the image.
TEST_F(PictureGrid, ColumnsBeyondTheBoxDrawNothing) {
    const QImage before = box->image().copy();
    editor->DecodePictureColumn(QStringLiteral("8001\r"), 16);
    editor->DecodePictureColumn(QStringLiteral("FFFF\r"), 17);
    EXPECT_EQ(editor->grid.at(16, 0), PicGrid::Lit);
    EXPECT_EQ(editor->grid.at(16, 15), PicGrid::Lit);
    EXPECT_EQ(editor->grid.at(16, 1), PicGrid::Dark);
    EXPECT_EQ(box->image(), before);
    EXPECT_FALSE(editor->PictureChanged);
}

// Unlike a press, decoding a column leaves PictureChanged unset even though it alters both the
// grid and the drawing.
TEST_F(PictureGrid, DecodingLightsCellsWithoutMarkingThePictureChanged) {
    editor->DecodePictureColumn(QStringLiteral("8001\r"), 3);
    EXPECT_TRUE(drawnLit(3, 0));
    EXPECT_TRUE(drawnLit(3, 15));
    EXPECT_FALSE(drawnLit(3, 7));
    EXPECT_EQ(editor->grid.at(3, 0), PicGrid::Lit);
    EXPECT_EQ(editor->grid.at(3, 15), PicGrid::Lit);
    EXPECT_FALSE(editor->PictureChanged);
}

} // namespace
