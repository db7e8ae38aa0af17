#include "support/LoadedWindow.h"
#include "support/Painted.h"

#include "mainwindow/LogoStrip.h"
#include "platform/PictureBox.h"
#include "platform/Toolbar.h"
#include "script/ScriptEditor.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using LogoStripTest = LoadedWindow;

// The logo moves 7 pixels a tick, turns without moving once it lies wholly
// right of the strip, and turns and moves at once when wholly left of it.
TEST_F(LogoStripTest, LogoSlidesToAndFro) {
    create();
    LogoStrip& strip = *frm->logo;
    EXPECT_EQ(strip.picLumo->x(), -2);
    struct Step {
        int left;
        bool movingLeft;
    };
    QList<Step> path;
    for (int tick = 0; tick < 210; ++tick) {
        strip.tmrLumo_Timer();
        path.append({strip.picLumo->x(), strip.LogoDirection});
    }
    EXPECT_EQ(path[0].left, 5);
    EXPECT_EQ(path[79].left, 558);
    EXPECT_EQ(path[80].left, 565);
    EXPECT_FALSE(path[80].movingLeft);
    // Wholly right of the 564-pixel strip: the tick turns without moving.
    EXPECT_EQ(path[81].left, 565);
    EXPECT_TRUE(path[81].movingLeft);
    EXPECT_EQ(path[82].left, 558);
    EXPECT_EQ(path[204].left, -296);
    EXPECT_TRUE(path[204].movingLeft);
    // Wholly left of it: the tick turns and moves.
    EXPECT_EQ(path[205].left, -289);
    EXPECT_FALSE(path[205].movingLeft);
    EXPECT_EQ(path[206].left, -282);
}

// A step repaints only part of the window. After each one, all the way out
// and back, behind the toolbar and beside it, the window shows what a fresh
// paint of the whole of it shows with the strip painted whole: the part the
// strip leaves out is hidden by the toolbar's buttons, opaque or see-through.
TEST_F(LogoStripTest, EachStepShowsWhatAFreshPaintShows) {
    FrmMain& w = create();
    for (QTimer* timer : w.findChildren<QTimer*>())
        timer->stop();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    PictureBox* strip = w.logo->picLED;
    // What the window shows once its updates are painted; a button that
    // changes its look paints twice, once to find out its new look.
    const auto shown = [&w] {
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents();
        return shownOnScreen(w);
    };
    const auto fresh = [&w, strip] {
        const QRegion mask = strip->mask();
        strip->clearMask();
        const QImage image = freshPaint(w);
        if (!mask.isEmpty())
            strip->setMask(mask);
        return image;
    };
    const auto showsAFreshPaint = [&] {
        const QImage now = shown();
        return now == fresh();
    };
    ASSERT_TRUE(showsAFreshPaint());
    EXPECT_FALSE(strip->mask().isEmpty());

    QToolButton* flat = w.tbarMain->button(3);
    for (const bool see : {false, true}) {
        flat->setAutoRaise(see);
        ASSERT_TRUE(showsAFreshPaint());
        ASSERT_EQ(flat->testAttribute(Qt::WA_OpaquePaintEvent), !see);
        for (int tick = 0; tick < 210; ++tick) {
            w.logo->tmrLumo_Timer();
            ASSERT_TRUE(showsAFreshPaint())
                << "after step " << tick << ", logo at " << w.logo->picLumo->x()
                << (see ? ", a flat button" : "");
        }
    }
}

TEST_F(LogoStripTest, LogoMovesOnWhileTheStripIsHidden) {
    create();
    LogoStrip& strip = *frm->logo;
    strip.picLED->hide();
    strip.tmrLumo_Timer();
    strip.tmrLumo_Timer();
    EXPECT_EQ(strip.picLumo->x(), 12);
}

TEST_F(LogoStripTest, PasteStaysOffWhileNothingIsHeld) {
    create();
    frm->mnuPaste->setEnabled(true);
    frm->logo->tmrLumo_Timer();
    EXPECT_FALSE(frm->mnuPaste->isEnabled());

    frm->script->ClipLine = QStringLiteral("Clear");
    frm->mnuPaste->setEnabled(true);
    frm->logo->tmrLumo_Timer();
    EXPECT_TRUE(frm->mnuPaste->isEnabled());
}

// The maker's logo lies past the bottom of the window by its place; all of it
// that is drawn sits in the rows that show.
TEST_F(LogoStripTest, MakersLogoDrawsOnlyInTheRowsThatShow) {
    FrmMain& w = load();
    const auto* logo = child<PictureBox>("picLogo");
    const QImage picture = logo->picture();
    const int shown = w.height() - logo->y();
    ASSERT_LT(shown, picture.height());
    const QRgb plain = logo->backColor().rgb();
    for (int y = shown; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), plain) << "drawn at " << x << "," << y;
}

// Only the right button released with Shift alone opens the about box.
TEST_F(LogoStripTest, LogoGestureOpensTheAboutBox) {
    create();
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {{Qt::RightButton, Qt::ShiftModifier, true},
                          {Qt::RightButton, Qt::NoModifier, false},
                          {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, false},
                          {Qt::LeftButton, Qt::ShiftModifier, false}};
    for (const Case& c : cases) {
        QTest::mouseClick(frm->logo->picLogo, c.button, c.modifiers, QPoint(10, 10));
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Author" && w->isVisible()) {
                open = true;
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(open, c.opens) << int(c.button) << " " << int(c.modifiers);
    }
}

} // namespace
