/*
 * Drives the about box through its real window: its layout, the mouse gesture that plays a sound,
 * closing and reopening. The fixture opens a box before each test and swaps its sound player for a
 * recorder, so a gesture leaves an entry in a list instead of making noise. Closing hides the box
 * at once but deletes it later, so tests flush the deferred deletes before they check that it is
 * gone.
 */
#include "mainwindow/Author.h"
#include "core/Program.h"
#include "platform/PictureBox.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

struct SoundCall {
    QString path;
    SoundMode mode;
};

// Delivers the pending deleteLater() requests at once, without waiting for an event loop to get to
// them.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts by object name and visibility, so a closed box still waiting for its deletion is left
// out.
int openAboutBoxes() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Author" && w->isVisible())
            ++count;
    return count;
}

class AuthorTest : public TestProgram {
protected:
    void SetUp() override {
        TestProgram::SetUp();
        box = ShowAuthor();
        listen(box);
    }
    void TearDown() override {
        // Looks through the top-level windows instead of using box, since a test may have opened a
        // second one or lost the first. The deletes run before the base class tears down, while
        // the list that the recorder writes to still exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Author")
                w->close();
        flushDeletes();
        TestProgram::TearDown();
    }

    // Stands in for the sound player and reports success. It is set on one box, so a newly opened
    // box needs it again.
    void listen(Author* author) {
        author->playSound = [this](const QString& path, SoundMode mode) {
            sounds.push_back({path, mode});
            return true;
        };
    }

    // Turns null when the box is deleted, which is how the tests see the unloading.
    QPointer<Author> box;
    std::vector<SoundCall> sounds;
};

TEST_F(AuthorTest, WindowAsDesigned) {
    EXPECT_EQ(box->windowTitle(), u"Author");
    EXPECT_EQ(box->size(), QSize(197, 224));
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_FALSE(box->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->Picture1->geometry(), QRect(31, 11, 137, 129));
    EXPECT_EQ(box->Picture1->picture().size(), QSize(170, 127));
    EXPECT_EQ(box->Label1->geometry(), QRect(23, 150, 166, 17));
    EXPECT_FALSE(box->Label1->text().isEmpty());
    EXPECT_EQ(box->Command1->text(), u"&Cool");
    EXPECT_EQ(box->Command1->geometry(), QRect(50, 180, 97, 33));
}

TEST_F(AuthorTest, OpensCentredWithTheButtonFocused) {
    EXPECT_TRUE(box->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of play for the rounding when sizes are halved.
    EXPECT_LE(std::abs(box->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(box->frameGeometry().center().y() - screen.center().y()), 1);
    // Asks the box for its focus child, which is set even when the window system has not made the
    // box active.
    EXPECT_EQ(box->focusWidget(), box->Command1);
    EXPECT_EQ(box->Command1->nextInFocusChain(), box->Picture1);
}

struct Gesture {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool plays;
};

class AuthorGestureTest : public AuthorTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(AuthorGestureTest, OnlyRightButtonWithShiftAlonePlaysTheSound) {
    QTest::mouseClick(box->Picture1, GetParam().button, GetParam().modifiers, QPoint(20, 20));
    if (!GetParam().plays) {
        EXPECT_TRUE(sounds.empty());
        return;
    }
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, dir.path() + QStringLiteral("/Sound2.wav"));
    EXPECT_EQ(sounds[0].mode, SoundMode::Sync);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AuthorGestureTest,
    ::testing::Values(Gesture{"RightWithShift", Qt::RightButton, Qt::ShiftModifier, true},
                      Gesture{"RightWithShiftCtrl", Qt::RightButton,
                              Qt::ShiftModifier | Qt::ControlModifier, false},
                      Gesture{"RightWithShiftAlt", Qt::RightButton,
                              Qt::ShiftModifier | Qt::AltModifier, false},
                      Gesture{"RightAlone", Qt::RightButton, Qt::NoModifier, false},
                      Gesture{"LeftWithShift", Qt::LeftButton, Qt::ShiftModifier, false},
                      Gesture{"MiddleWithShift", Qt::MiddleButton, Qt::ShiftModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthorTest, DirectoryEndingInSeparatorGetsNoSecondOne) {
    // The path must become "/Sound2.wav"; a separator added regardless would give "//Sound2.wav".
    setProgramDirectory(QStringLiteral("/"));
    box->Picture1_MouseUp(2, 1, 0, 0);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, u"/Sound2.wav");
}

TEST_F(AuthorTest, MissingSoundIsSilent) {
    // The real player replaces the recorder here, so nothing is recorded; the test asks that the
    // call comes back and the box stays open.
    box->playSound = PlaySoundFile;
    box->Picture1_MouseUp(2, 1, 0, 0);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AuthorTest, CoolClosesAndUnloadsTheBox) {
    QTest::mouseClick(box->Command1, Qt::LeftButton);
    EXPECT_EQ(openAboutBoxes(), 0);
    flushDeletes();
    EXPECT_FALSE(box);
}

// The focused button takes Enter and Space as a click, as push buttons do.
TEST_F(AuthorTest, KeysOnTheFocusedButtonCloseTheBox) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        ASSERT_EQ(box->focusWidget(), box->Command1);
        QTest::keyClick(box->Command1, key);
        EXPECT_EQ(openAboutBoxes(), 0);
        flushDeletes();
        EXPECT_FALSE(box);
        // Each key closes the box, so the next key needs a new one.
        box = ShowAuthor();
        listen(box);
    }
}

TEST_F(AuthorTest, ShowingTwiceGivesOneBox) {
    // A place that centring would not choose, so a second load would show in the position.
    box->move(3, 4);
    EXPECT_EQ(ShowAuthor(), box.data());
    EXPECT_EQ(openAboutBoxes(), 1);
    EXPECT_EQ(box->pos(), QPoint(3, 4)) << "the open box is shown again, not loaded again";
}

TEST_F(AuthorTest, TheNextGestureAfterClosingLoadsAFreshCentredBox) {
    box->move(3, 4);
    box->close();
    Author* again = ShowAuthor();
    // The closed box still exists at this point, so its address cannot have been reused and a
    // different pointer means a different object.
    EXPECT_NE(again, box.data()) << "even before the closed box is deleted";
    EXPECT_EQ(openAboutBoxes(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(std::abs(again->frameGeometry().center().x() - screen.center().x()), 1);
    flushDeletes();
    EXPECT_FALSE(box);
    EXPECT_EQ(ShowAuthor(), again);
}

} // namespace
