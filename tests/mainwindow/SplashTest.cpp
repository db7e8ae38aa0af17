/*
 * Steps the splash window through its timed pictures by calling Timer1_Timer directly instead of
 * waiting for the clock. Six ticks change pictures and intervals, the second also asks for the
 * sound, and the seventh stops the timer, closes the window and hands over to the main window. The
 * fixture replaces the sound and main window callbacks with recorders, and two tests put the real
 * functions back. The closed window is deleted through a posted event, so its members can still be
 * read until flushDeletes runs. A second fixture runs Main() to check which settings bring the
 * splash up at all.
 */
#include "core/Hourglass.h"
#include "core/Program.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/Startup.h"
#include "platform/PictureBox.h"
#include "platform/ThreeD.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>

namespace {

struct SoundCall {
    QString path;
    SoundMode mode;
};

// Uses isHidden rather than isVisible: it reports a picture's own hidden state, so the answer
// still holds after the splash window itself has closed, as at the seventh tick.
std::set<int> visiblePictures(const FrmSplash& splash) {
    std::set<int> shown;
    for (int k = 0; k < 6; ++k)
        if (!splash.picSplash[k]->isHidden())
            shown.insert(k);
    return shown;
}

// Deferred deletes normally wait for the event loop. Sending them by hand makes a closed window
// disappear at a known point in the test.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts each test with the splash window up and both of its callbacks recorded. The callbacks
// capture the fixture, so the window must be gone before the fixture is, which TearDown sees to.
class SplashTest : public TestProgram {
protected:
    void SetUp() override {
        TestProgram::SetUp();
        splash = ShowSplashWindow();
        splash->playSound = [this](const QString& path, SoundMode mode) {
            sounds.push_back({path, mode});
            return soundStarts;
        };
        splash->showMainWindow = [this] {
            ++mainWindowsShown;
            // Taken inside the callback, because the order matters: the busy pointer has to be on
            // before the main window starts to load.
            busyWhenMainShown = HourglassIsOn();
        };
    }
    void TearDown() override {
        // The pointer is null when a test has already let the window be deleted, and deleting null
        // does nothing.
        delete splash.data();
        flushDeletes();
        TestProgram::TearDown();
    }

    // Seven ticks run the whole sequence. The window outlives the seventh because its deletion
    // waits for flushDeletes.
    void ticks(int count) {
        for (int k = 0; k < count; ++k)
            splash->Timer1_Timer();
    }

    // Turns null by itself when the window is deleted, which is how the tests tell a closed window
    // from a deleted one.
    QPointer<FrmSplash> splash;
    std::vector<SoundCall> sounds;
    // What the recorded sound call reports back; true ends up as 1 in SplashSoundResult.
    bool soundStarts = true;
    int mainWindowsShown = 0;
    bool busyWhenMainShown = false;
};

TEST_F(SplashTest, WindowAsDesigned) {
    EXPECT_EQ(splash->objectName(), u"frmSplash");
    EXPECT_EQ(splash->windowTitle(), u"Welcome To Lumetta!");
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->size(), QSize(381, 303));
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(splash->windowIcon().isNull());
    EXPECT_EQ(splash->SSPanel1->geometry(), QRect(-1, 1, 381, 300));

    const QRect expected[6] = {{15, 29, 350, 233}, {15, 29, 350, 160}, {74, 59, 45, 47},
                               {49, 54, 145, 138}, {46, 51, 148, 140}, {15, 29, 350, 233}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(splash->picSplash[k]->parentWidget(), splash->SSPanel1);
        EXPECT_EQ(splash->picSplash[k]->objectName(), QStringLiteral("picSplash(%1)").arg(k));
        EXPECT_EQ(splash->picSplash[k]->geometry(), expected[k]);
        EXPECT_FALSE(splash->picSplash[k]->picture().isNull());
    }

    EXPECT_EQ(splash->lblversion->text(), u"v 1.4");
    EXPECT_EQ(splash->lblversion->geometry(), QRect(313, 266, 53, 19));
    EXPECT_TRUE(splash->lblversion->font().bold());
    EXPECT_DOUBLE_EQ(splash->lblversion->font().pointSizeF(), 9.75);
}

TEST_F(SplashTest, PicturesStackFrontToBackAsThreeFourFiveTwoOneZero) {
    std::vector<int> backToFront;
    // Qt keeps child widgets in stacking order with the rearmost first, so walking the children
    // gives the reverse of the order in the test's name.
    for (QObject* child : splash->SSPanel1->children())
        for (int k = 0; k < 6; ++k)
            if (child == splash->picSplash[k])
                backToFront.push_back(k);
    EXPECT_EQ(backToFront, (std::vector<int>{0, 1, 2, 5, 4, 3}));
}

TEST_F(SplashTest, LoadCentresShowsAndStartsTheTimer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(splash->isVisible());
    // Halving odd and even sizes in whole pixels can put the two centres one pixel apart.
    EXPECT_LE(std::abs(splash->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash->geometry().center().y() - screen.center().y()), 1);
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 250);
    EXPECT_EQ(visiblePictures(*splash), (std::set<int>{0}));
}

// Builds the window directly instead of through ShowSplashWindow, so the timer has its interval
// but has not been started.
TEST(SplashDesign, TimerIsOffUntilTheLoad) {
    FrmSplash splash;
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 250);
}

// A coarse timer may fire up to a twentieth late at each step, and the steps
// add up: the main window came at 10.7 s instead of 10.5 s.
TEST(SplashDesign, TimerKeepsEachStepToTheMillisecond) {
    FrmSplash splash;
    EXPECT_EQ(splash.Timer1->timerType(), Qt::PreciseTimer);
}

TEST_F(SplashTest, TicksRunThePictureSequence) {
    struct Tick {
        std::set<int> visible;
        int interval;
    };
    // Each row holds what shows after a tick and how long it stays. With the first 250 ms the
    // waits add up to 250 + 2000 + 1500 + 2000 + 2000 + 750 + 2000 = 10500 ms, the 10.5 s until
    // the main window.
    const Tick sequence[] = {
        {{0}, 2000}, {{0, 1}, 1500},   {{0, 1, 2}, 2000},
        {{0}, 2000}, {{0, 3, 5}, 750}, {{0, 4, 5}, 2000},
    };
    int tick = 0;
    for (const Tick& expected : sequence) {
        SCOPED_TRACE(tick + 1);
        splash->Timer1_Timer();
        ++tick;
        EXPECT_EQ(visiblePictures(*splash), expected.visible);
        EXPECT_EQ(splash->Timer1->interval(), expected.interval);
        EXPECT_TRUE(splash->Timer1->isActive());
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(mainWindowsShown, 0);
    }
    EXPECT_FALSE(HourglassIsOn());

    // The seventh tick changes no picture. It ends the sequence, and the window must survive it,
    // since deletion in the middle of its own timer handler would pull the object from under the
    // running code.
    splash->Timer1_Timer();
    ASSERT_TRUE(splash);
    EXPECT_EQ(visiblePictures(*splash), (std::set<int>{0, 4, 5}));
    EXPECT_FALSE(splash->Timer1->isActive());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(HourglassIsOn());
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_TRUE(busyWhenMainShown);

    flushDeletes();
    EXPECT_FALSE(splash) << "the closed splash window is deleted";
}

TEST_F(SplashTest, SoundIsAskedForOnceAtTheSecondTick) {
    splash->Timer1_Timer();
    EXPECT_TRUE(sounds.empty());
    splash->Timer1_Timer();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, programFile(QStringLiteral("corny.wav")));
    EXPECT_EQ(sounds[0].path, dir.path() + QStringLiteral("/corny.wav"));
    EXPECT_EQ(sounds[0].mode, SoundMode::Async);
    EXPECT_EQ(splash->SplashSoundResult, 1);
    // Two ticks are done, so five more reach the seventh and the hand-over; the sound count must
    // stay at one throughout.
    ticks(5);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(mainWindowsShown, 1);
}

TEST_F(SplashTest, DirectoryEndingInSeparatorGetsNoSecondOne) {
    // The root directory already ends in a separator, so plain joining would give two. The second
    // tick is the one that asks for the sound.
    setProgramDirectory(QStringLiteral("/"));
    ticks(2);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, u"/corny.wav");
}

TEST_F(SplashTest, MissingSoundLeavesTheSequenceAlone) {
    // Puts the real player back. The check below makes sure there is no file for it to find, so
    // the result is 0 while the intervals stay those of the normal sequence.
    splash->playSound = PlaySoundFile;
    ASSERT_FALSE(QFile::exists(programFile(QStringLiteral("corny.wav"))));
    const int intervals[] = {2000, 1500, 2000, 2000, 750, 2000};
    for (int interval : intervals) {
        splash->Timer1_Timer();
        EXPECT_EQ(splash->Timer1->interval(), interval);
    }
    EXPECT_EQ(splash->SplashSoundResult, 0);
    splash->Timer1_Timer();
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_FALSE(splash->isVisible());
}

TEST_F(SplashTest, KeysClicksAndCloseRequestsDoNothing) {
    // Two ticks leave pictures 0 and 1 showing, so the double clicks below hit a picture that is
    // on screen and the state is partway through the sequence.
    ticks(2);
    // Gathers step, repeat, interval and pictures in one value, so that any one of them moving
    // fails the comparison.
    const auto stateNow = [this] {
        return std::tuple(int(splash->SplashStep), int(splash->SplashRepeat),
                          splash->Timer1->interval(), visiblePictures(*splash));
    };
    const auto before = stateNow();

    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter})
        QTest::keyClick(splash, key);
    QTest::keyClick(splash, Qt::Key_F4, Qt::AltModifier);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(splash, button);
        QTest::mouseDClick(splash->picSplash[1], button);
        QTest::mouseClick(splash->lblversion, button);
    }
    // A close that had been accepted would have queued a deletion; flushing brings it to light
    // here.
    flushDeletes();
    ASSERT_TRUE(splash) << "after keys and clicks";
    // A close request from the window system, as Alt+F4 sends it.
    ASSERT_NE(splash->windowHandle(), nullptr);
    QCloseEvent request;
    // Marks the event as coming from the window system rather than from the program. It goes to
    // the native window's handle, the way such requests arrive.
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::sendEvent(splash->windowHandle(), &request);
    flushDeletes();

    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(stateNow(), before);
    EXPECT_EQ(mainWindowsShown, 0);
}

TEST_F(SplashTest, ClosingShowsTheRealMainWindow) {
    splash->showMainWindow = ShowMainWindow;
    ASSERT_EQ(frmMain(), nullptr);
    ticks(7);
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_TRUE(frmMain()->isVisible());
    EXPECT_FALSE(HourglassIsOn()) << "the main window's load ends the busy pointer";
    // The fixture deletes the splash window alone, so the main window made by the real callback is
    // removed here.
    delete frmMain();
}

// One settings file and whether the splash should appear. The name becomes part of the test's
// name, so it is kept to letters.
struct StartCase {
    const char* name;
    const char* settings; // none: no settings file at all
    bool splash;
};

class SplashStartupTest : public TestProgram, public ::testing::WithParamInterface<StartCase> {
protected:
    void TearDown() override {
        // Main() gives no pointer to the splash window, so it is looked up by type.
        // topLevelWidgets returns its own list, which deleting a widget does not change.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmSplash*>(w))
                delete w;
        delete frmMain();
        TestProgram::TearDown();
    }
};

TEST_P(SplashStartupTest, SplashUnlessExactlyOff) {
    // The file has to exist before Main() runs, since the choice between the two windows is made
    // there.
    if (GetParam().settings)
        writeFile(QStringLiteral("lumetta.ini"), GetParam().settings);
    Main();
    QWidget* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmSplash")
            splash = w;
    if (GetParam().splash) {
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(frmMain(), nullptr) << "the main window waits for the splash window";
    } else {
        EXPECT_EQ(splash, nullptr);
        ASSERT_NE(frmMain(), nullptr);
        EXPECT_TRUE(frmMain()->isVisible());
    }
}

// The comparison is exact: "Off" skips the splash, while "off", an empty value and a missing file
// all show it.
INSTANTIATE_TEST_SUITE_P(
    Preferences, SplashStartupTest,
    ::testing::Values(StartCase{"Off", "[Preferences]\r\nSplash=Off\r\n", false},
                      StartCase{"LowerCaseOff", "[Preferences]\r\nSplash=off\r\n", true},
                      StartCase{"On", "[Preferences]\r\nSplash=On\r\n", true},
                      StartCase{"Empty", "[Preferences]\r\nSplash=\r\n", true},
                      StartCase{"NoSettingsFile", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
