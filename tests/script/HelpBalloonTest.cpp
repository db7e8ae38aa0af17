/*
 * Moves a real pointer across the editor window and checks when the help balloon appears, where,
 * and what hides it. A move over a button stores text and position and starts a timer; the timer's
 * handler then sizes, places and shows the balloon. Two sources share the one balloon and text:
 * the function pad with tmrHelp, which captures the mouse so that it also sees the move that
 * leaves it, and the two move buttons with tmrMoreHelp, which do not. Positions are held in twips,
 * 15 to a pixel, until the balloon is shown. Tests call the timer handlers themselves instead of
 * waiting, except for one that lets the timers run.
 */
#include "EditorFixture.h"

#include "core/Units.h"
#include "script/HelpBalloon.h"
#include "mainwindow/PreferencesTab.h"
#include "platform/TabControl.h"

#include <QFontMetrics>
#include <QFrame>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace {

class BalloonTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        help = frm->help;
        balloon = ed->picHelpBalloon;
        // A tick shows the balloon only while tips are on, so each test starts with them on, and
        // the one about the other setting switches over itself.
        frm->preferences->optTipsOn->setChecked(true);
        // A move to where the pointer already is reports nothing; start each
        // test from a point that no test moves to.
        QTest::mouseMove(frm->windowHandle(), QPoint(-20, -20));
    }
    // A real pointer move, through the window, to a point of `widget`; the
    // window passes it on to the widget under it or to the capture.
    void moveTo(QWidget* widget, QPoint pixels) {
        QTest::mouseMove(frm->windowHandle(), widget->mapTo(frm.get(), pixels));
    }
    void moveOnPad(QPoint pixels) { moveTo(ed->pad->picControl[0], pixels); }
    // Turns a point of the pad into coordinates of the pad's parent, so that it can be compared
    // with the balloon's position.
    QPoint padPixels(QPoint pixels) const { return ed->pad->picControl[0]->pos() + pixels; }
    // The balloon is as wide as its text with two spaces added and two pixels higher than the
    // font. Measuring with the balloon's own font keeps the result right on machines with other
    // fonts.
    QSize expectedSize(const QString& text) const {
        const QFontMetrics metrics(balloon->font());
        return {metrics.horizontalAdvance(text + "  "), metrics.height() + 2};
    }
    // Qt moves a raised widget to the end of its parent's list of children, so the last child is
    // the one drawn on top.
    bool balloonOnTop() const { return frm->mainPage->children().last() == balloon; }

    HelpBalloon* help = nullptr;
    PictureBox* balloon = nullptr;
};

// Codes 1 to 8 go round up, right, down and left, each followed by its "Over" form; 9 to 11 are
// the other functions. 0 and 12 lie just outside and give an empty text, which later means that no
// balloon is shown.
TEST(BalloonTexts, OnePerFunctionButton) {
    const char* const texts[] = {"",
                                 "Scroll Up Function",
                                 "Scroll Over Up Function",
                                 "Scroll Right Function",
                                 "Scroll Over Right Function",
                                 "Scroll Down Function",
                                 "Scroll Over Down Function",
                                 "Scroll Left Function",
                                 "Scroll Over Left Function",
                                 "Pause Function",
                                 "Show Text Function",
                                 "Clear LED Function",
                                 ""};
    for (int code = 0; code <= 12; ++code)
        EXPECT_EQ(HelpBalloon::functionHelpText(code), texts[code]) << code;
}

TEST_F(BalloonTest, DesignIsHiddenAndDisabled) {
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(balloon->isEnabled());
    EXPECT_EQ(balloon->backColor(), QColor(255, 255, 192));
    EXPECT_DOUBLE_EQ(balloon->font().pointSizeF(), 6.75);
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_FALSE(frm->tmrMoreHelp->isActive());
    EXPECT_EQ(frm->tmrHelp->interval(), 700);
    EXPECT_TRUE(help->HelpText.isEmpty());
}

TEST_F(BalloonTest, TickShowsTheLastTextAtTheAnchor) {
    moveOnPad(padPoint[1]);
    EXPECT_EQ(help->HelpText, "Scroll Up Function");
    EXPECT_TRUE(frm->tmrHelp->isActive());
    EXPECT_EQ(QWidget::mouseGrabber(), ed->pad->picControl[0]);
    EXPECT_FALSE(balloon->isVisible());

    // Straight into another button: the new text, the new anchor.
    moveOnPad(padPoint[10]);
    EXPECT_EQ(help->HelpText, "Show Text Function");
    EXPECT_EQ(help->HelpAnchorX, padPoint[10].x() * 15);
    EXPECT_EQ(help->HelpAnchorY, padPoint[10].y() * 15);
    // Called by hand so that the test need not wait out the 700 milliseconds.
    help->tmrHelp_Timer();
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_TRUE(balloon->isVisible());
    // The anchor is the pointer's place on the pad in twips. The balloon goes 100 twips right of
    // it and 750 down, though these are used as coordinates of the tab page.
    EXPECT_EQ(balloon->pos(), QPoint(twipsToPixels(padPoint[10].x() * 15 + 100),
                                     twipsToPixels(padPoint[10].y() * 15 + 750)));
    EXPECT_EQ(balloon->size(), expectedSize("Show Text Function"));
    EXPECT_TRUE(balloonOnTop());

    // 750 twips down from the pad's anchor lands 285 below the pointer.
    const QPoint pointer = padPixels(padPoint[10]);
    // The anchor leaves out the pad's own place on the page, and the two offsets differ by just
    // that: 750 - 285 = 465 twips, or 31 pixels. At 15 twips to a pixel, the balloon's top is 19
    // pixels below the pointer.
    EXPECT_EQ(balloon->y() - pointer.y(), twipsToPixels(285));
}

TEST_F(BalloonTest, TimersRunOutOnceIntoTheirShows) {
    struct Case {
        QTimer* timer;
        QWidget* target;
        QPoint at;
    };
    const Case cases[] = {{frm->tmrHelp, ed->pad->picControl[0], padPoint[3]},
                          {frm->tmrMoreHelp, ed->btnScriptUp, {4, 4}}};
    for (const Case& c : cases) {
        // Hidden first, so that seeing it later is the work of this case's timer.
        balloon->hide();
        moveTo(c.target, c.at);
        ASSERT_TRUE(c.timer->isActive());
        // Shortened only now: a slow move could otherwise outlast the tick.
        c.timer->setInterval(1);
        // The wait runs the event loop, without which the timer could not fire. It ends as soon as
        // the balloon is seen; the 5000 milliseconds are only the limit for a slow machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, 5000));
        EXPECT_FALSE(c.timer->isActive());
        // Leave the pad's capture before the next case.
        moveOnPad({67, 18});
    }
}

TEST_F(BalloonTest, TextWidthIsTwoSpacesWider) {
    for (int code : {1, 4, 9, 11}) {
        help->HelpText = HelpBalloon::functionHelpText(code);
        help->ShowHelp();
        const QFontMetrics metrics(balloon->font());
        EXPECT_EQ(balloon->width(), metrics.horizontalAdvance(help->HelpText + "  ")) << code;
        // Checks the padding apart from the exact width: what is added must be more than one
        // space.
        EXPECT_GT(balloon->width() - metrics.horizontalAdvance(help->HelpText),
                  metrics.horizontalAdvance(" "));
        EXPECT_EQ(balloon->height(), metrics.height() + twipsToPixels(30));
    }
}

TEST_F(BalloonTest, EmptyTextShowsNothing) {
    // An unlikely place and size, so that a handler that moved or resized the balloon before
    // noticing the empty text would be caught.
    balloon->setGeometry(1, 2, 3, 4);
    help->HelpText.clear();
    help->tmrHelp_Timer();
    help->tmrMoreHelp_Timer();
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(balloon->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(BalloonTest, ToolTipsOffNeverShows) {
    frm->preferences->optTipsOff->setChecked(true);
    moveOnPad(padPoint[9]);
    // With tips off the tick still stops its timer and fits the balloon to the text; only the
    // showing is left out.
    help->tmrHelp_Timer();
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(balloon->size(), expectedSize("Pause Function"));
    EXPECT_FALSE(frm->tmrHelp->isActive());

    // The first move off the pad is still the pad's; the next is the button's.
    moveTo(ed->btnScriptUp, {5, 5});
    EXPECT_TRUE(help->HelpText.isEmpty());
    // One pixel further on, because a move to the place where the pointer already is would not be
    // reported.
    moveTo(ed->btnScriptUp, {6, 5});
    EXPECT_EQ(help->HelpText, "Moves text up in the list");
    help->tmrMoreHelp_Timer();
    EXPECT_FALSE(balloon->isVisible());

    // A balloon already on view stays until something hides it.
    frm->preferences->optTipsOn->setChecked(true);
    help->tmrMoreHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    frm->preferences->optTipsOff->setChecked(true);
    help->tmrMoreHelp_Timer();
    EXPECT_TRUE(balloon->isVisible());
}

TEST_F(BalloonTest, GapBetweenButtonsHidesAtOnceAndReleasesTheCapture) {
    moveOnPad(padPoint[1]);
    help->tmrHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    // Kept to show that leaving a button clears the text but not the anchor, which stays until the
    // next button sets it.
    const QPoint anchor(help->HelpAnchorX, help->HelpAnchorY);

    // Between Scroll Up (to 255 twips down) and Scroll Over Up (from 285).
    moveOnPad({67, 18});
    EXPECT_TRUE(help->HelpText.isEmpty());
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(QPoint(help->HelpAnchorX, help->HelpAnchorY), anchor);

    // The capture was given up in the gap, so entering the next button must take it again.
    // Otherwise a fast move off the pad would go unseen and leave the balloon standing.
    moveOnPad(padPoint[2]);
    EXPECT_TRUE(frm->tmrHelp->isActive());
    EXPECT_EQ(QWidget::mouseGrabber(), ed->pad->picControl[0]);
}

TEST_F(BalloonTest, LeavingThePadInOneMoveHides) {
    moveOnPad(padPoint[5]);
    help->tmrHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    // Far over the script list: the capture still brings the move to the pad.
    moveTo(ed->lvwScript->viewport(), {200, 100});
    EXPECT_TRUE(help->HelpText.isEmpty());
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(frm->tmrHelp->isActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(BalloonTest, ReleasingWithoutACaptureIsHarmless) {
    help->lvwScript_MouseMove(0, 0, 0, 0);
    help->fraParams_MouseMove(0, 0, 0, 0);
    // A point of the pad that lies on no button, so this move must not take the capture either.
    moveOnPad({1, 1});
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(balloon->isVisible());
}

TEST_F(BalloonTest, MoveButtonsPlaceTheirBalloonLeftOfAndBelowThem) {
    struct Case {
        PictureButton* button;
        QString text;
        // Twips added to the pointer's place within the button. For the first button at (7, 9)
        // that makes 7 * 15 + 6670 = 6775 across and 9 * 15 + 1350 = 1485 down, used as a position
        // on the tab page.
        int dx, dy;
    };
    const Case cases[] = {{ed->btnScriptUp, "Moves text up in the list", 6670, 1350},
                          {ed->btnScriptDown, "Moves Text down in the list", 6400, 2200}};
    for (const Case& c : cases) {
        const QPoint at(7, 9);
        moveTo(c.button, at);
        EXPECT_EQ(help->HelpText, c.text);
        EXPECT_TRUE(frm->tmrMoreHelp->isActive());
        EXPECT_EQ(help->MoreHelpLeft, at.x() * 15 + c.dx);
        EXPECT_EQ(help->MoreHelpTop, at.y() * 15 + c.dy);
        // These buttons do not capture the mouse, so hiding the balloon is left to whatever the
        // pointer meets next.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        help->tmrMoreHelp_Timer();
        EXPECT_FALSE(frm->tmrMoreHelp->isActive());
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->pos(),
                  QPoint(twipsToPixels(help->MoreHelpLeft), twipsToPixels(help->MoreHelpTop)));
        EXPECT_EQ(balloon->size(), expectedSize(c.text));
        EXPECT_TRUE(balloonOnTop());
        EXPECT_LT(balloon->x(), c.button->x());
        EXPECT_GT(balloon->y(), c.button->y());

        // The tab's own surface hides it.
        moveTo(frm->mainPage, {frm->mainPage->width() - 3, frm->mainPage->height() - 3});
        EXPECT_FALSE(balloon->isVisible());
        EXPECT_FALSE(frm->tmrMoreHelp->isActive());
    }
}

TEST_F(BalloonTest, NumberBoxBetweenTheMoveButtonsIsNotTheTabsSurface) {
    moveTo(ed->btnScriptUp, {3, 3});
    help->tmrMoreHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    // A corner of the box that the balloon, drawn above it, leaves free.
    const QPoint corner(ed->txtIndex->width() - 3, ed->txtIndex->height() - 3);
    ASSERT_FALSE(balloon->geometry().contains(ed->txtIndex->mapToParent(corner)));
    // The box must not pass the move on as one over the tab page, or the balloon would vanish on
    // the way from one move button to the other.
    moveTo(ed->txtIndex, corner);
    EXPECT_TRUE(balloon->isVisible());
    moveTo(ed->btnScriptDown, {3, 3});
    EXPECT_EQ(help->HelpText, "Moves Text down in the list");
    EXPECT_TRUE(frm->tmrMoreHelp->isActive());
}

// The balloon takes no mouse input: a move over it is a move over the tab's
// own surface, which hides it.
TEST_F(BalloonTest, MoveOverTheBalloonIsOverTheTabsSurface) {
    moveTo(ed->btnScriptUp, {3, 3});
    help->tmrMoreHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    // A second move starts the timer again while the balloon is up, so the move over the balloon
    // has both to stop and to hide.
    moveTo(ed->btnScriptUp, {4, 3});
    ASSERT_TRUE(frm->tmrMoreHelp->isActive());

    moveTo(balloon, {balloon->width() / 2, balloon->height() / 2});
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(frm->tmrMoreHelp->isActive());
}

// The tab control's surface includes its headers and the empty strip beside them.
TEST_F(BalloonTest, MoveOverTheTabHeadersHides) {
    QTabBar* headers = frm->TabMain->tabBar();
    // 20 pixels past the right edge of the last header. The assert confirms with -1 that no header
    // reaches this far.
    const QPoint beside(headers->tabRect(headers->count() - 1).right() + 20, headers->height() / 2);
    ASSERT_EQ(headers->tabAt(beside), -1);
    const QPoint points[] = {headers->tabRect(0).center(), headers->tabRect(2).center(), beside};
    for (const QPoint& at : points) {
        SCOPED_TRACE(at.x());
        // Each round brings back both a visible balloon and a running timer, since the move over
        // the headers before it has ended them.
        moveTo(ed->btnScriptUp, {3, 3});
        help->tmrMoreHelp_Timer();
        ASSERT_TRUE(balloon->isVisible());
        moveTo(ed->btnScriptUp, {4, 3});
        ASSERT_TRUE(frm->tmrMoreHelp->isActive());

        moveTo(headers, at);
        EXPECT_FALSE(balloon->isVisible());
        EXPECT_FALSE(frm->tmrMoreHelp->isActive());
    }
}

TEST_F(BalloonTest, GreenPairInFrontCarriesNoHelp) {
    // Focus on the list brings the green pair in front of the two buttons that carry help, so the
    // pointer no longer reaches those at the same spot.
    ed->lvwScript->setFocus();
    moveTo(ed->btnGreenUP, ed->btnGreenUP->rect().center());
    EXPECT_FALSE(frm->tmrMoreHelp->isActive());
    EXPECT_TRUE(help->HelpText.isEmpty());
}

TEST_F(BalloonTest, ScriptListStopsOnlyThePadTimer) {
    moveTo(ed->btnScriptDown, {3, 3});
    ASSERT_TRUE(frm->tmrMoreHelp->isActive());
    // The list's handler hides the balloon and stops tmrHelp but not tmrMoreHelp. A balloon asked
    // for on a move button can therefore still come up after the pointer has gone to the list.
    moveTo(ed->lvwScript->viewport(), {30, 30});
    EXPECT_TRUE(frm->tmrMoreHelp->isActive());
    EXPECT_FALSE(frm->tmrHelp->isActive());

    // Its tick shows the move button's balloon over the list; the next move hides it.
    help->tmrMoreHelp_Timer();
    EXPECT_TRUE(balloon->isVisible());
    moveTo(ed->lvwScript->viewport(), {40, 30});
    EXPECT_FALSE(balloon->isVisible());
}

TEST_F(BalloonTest, ParameterFrameHidesOnlyOverItsOwnSurface) {
    QFrame* frame = ed->panel->fraParams;
    // Searches from the bottom row upwards for a pixel of the frame that no child covers. -1 means
    // none found yet; the break leaves only the inner loop, so the outer one tests x as well.
    QPoint own(-1, -1);
    for (int y = frame->height() - 2; y > 0 && own.x() < 0; --y)
        for (int x = 2; x < frame->width() - 2; ++x)
            if (!frame->childAt(x, y)) {
                own = {x, y};
                break;
            }
    ASSERT_GE(own.x(), 0);

    // Started by hand, with no pad button involved, so that whether it still runs tells which
    // surface stops it.
    frm->tmrHelp->start();
    moveTo(ed->txtDisplay, {5, 5});
    EXPECT_TRUE(frm->tmrHelp->isActive());

    moveTo(frame, own);
    EXPECT_FALSE(frm->tmrHelp->isActive());
}

TEST_F(BalloonTest, AddingAnEntryBringsTheBalloonBack) {
    moveOnPad(padPoint[11]);
    help->tmrHelp_Timer();
    ASSERT_TRUE(balloon->isVisible());
    // The click hides the balloon but starts the timer again and keeps the text, so the same help
    // returns at the next tick without the pointer having moved to another button.
    clickPad(padPoint[11]);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_TRUE(frm->tmrHelp->isActive());
    help->tmrHelp_Timer();
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(help->HelpText, "Clear LED Function");
}

} // namespace
