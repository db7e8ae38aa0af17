/*
 * Drives the preferences controls of a loaded main window and checks where each choice ends up.
 * Radio button clicks land in globals(), while the two location boxes write to the settings file
 * on each change of text, so a test can read the result straight after the edit. Restart is played
 * by dropping frm and loading again, which leaves the settings file as the link between the two
 * windows. Dialog answers are queued before the click that asks for them and are used up in order.
 */
#include "support/LoadedWindow.h"

#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/LogoStrip.h"
#include "mainwindow/PreferencesTab.h"
#include "platform/PictureBox.h"
#include "platform/ThreeD.h"
#include "platform/Toolbar.h"
#include "support/PathNames.h"
#include "support/Typing.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Preferences = LoadedWindow;

// Reads through the program's own GetIniPath, so a match shows that the stored value can be read
// back. Tests that care about the exact bytes use readFile instead.
QString location(const char* key) {
    return GetIniPath(QStringLiteral("File Locations"), QString::fromLatin1(key));
}

TEST_F(Preferences, ControlsSitInTheirFrames) {
    const Placement placements[] = {
        {"fraPreferences", "TabMain.page(2)", {70, 26, 448, 286}},
        {"picFillSpace", "fraPreferences", {48, 13, 350, 87}},
        {"optSplashOff", "fraSplash", {22, 39, 57, 20}},
        {"OptDisplayOn", "Frame2", {24, 16, 52, 22}},
        {"optTipsOff", "fraToolTips", {23, 38, 51, 19}},
        {"txtBrowser", "fraBrowser", {7, 19, 311, 19}},
        {"ssOpenBrowser", "fraBrowser", {319, 17, 25, 21}},
        {"txtWorkingDir", "fraWorkingDirectory", {6, 18, 311, 19}},
        {"ssOpenWorkDir", "fraWorkingDirectory", {319, 17, 25, 21}},
    };
    load();
    expectPlaced(placements);
}

// Off is clicked before On so that the click on On is a real change: a radio button that is
// already checked does not toggle when clicked again. The display preference stays empty because
// its own switch is not touched.
TEST_F(Preferences, SwitchesRecordTheLastChoice) {
    FrmMain& w = load();
    PreferencesTab& p = *w.preferences;
    p.optTipsOff->click();
    EXPECT_EQ(globals().ToolTipsPref, QStringLiteral("Off"));
    p.optTipsOn->click();
    EXPECT_EQ(globals().ToolTipsPref, QStringLiteral("On"));
    p.optSplashOff->click();
    EXPECT_EQ(globals().SplashPref, QStringLiteral("Off"));
    EXPECT_TRUE(globals().DisplayPref.isEmpty());
}

// Hiding the strip must not reflow the window, so the toolbar's place is noted before the first
// click and compared after it.
TEST_F(Preferences, DisplaySwitchHidesAndShowsTheLogoStrip) {
    FrmMain& w = load();
    PreferencesTab& p = *w.preferences;
    const QPoint toolbar = w.tbarMain->pos();
    p.OptDisplayOff->click();
    // isVisibleTo asks whether the strip would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w.logo->picLED->isVisibleTo(&w));
    EXPECT_EQ(globals().DisplayPref, QStringLiteral("Off"));
    EXPECT_EQ(w.tbarMain->pos(), toolbar);
    EXPECT_EQ(w.size(), QSize(581, 444));
    p.OptDisplayOn->click();
    EXPECT_TRUE(w.logo->picLED->isVisibleTo(&w));
    EXPECT_TRUE(w.logo->picLumo->isVisibleTo(&w));
    EXPECT_EQ(globals().DisplayPref, QStringLiteral("On"));
}

TEST_F(Preferences, EveryKeystrokeWritesTheBrowserLocation) {
    FrmMain& w = load();
    QLineEdit* box = w.preferences->txtBrowser;
    QTest::keyClicks(box, QStringLiteral("/bin/b"));
    EXPECT_EQ(location("Default Browser"), QStringLiteral("/bin/b"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(location("Default Browser"), QStringLiteral("/bin/"));
    // Clearing the box keeps the key with an empty value rather than removing its line, which a
    // look at the raw bytes can tell apart.
    box->clear();
    EXPECT_TRUE(readFile(QStringLiteral("lumetta.ini")).contains("Default Browser=\r\n"));
}

// setText counts as a change just as typing does, and the directory need not exist to be recorded.
TEST_F(Preferences, WorkingDirectoryIsWrittenWhenCodeSetsIt) {
    FrmMain& w = load();
    w.preferences->txtWorkingDir->setText(QStringLiteral("/srv/no such dir/"));
    EXPECT_EQ(location("Working Directory"), QStringLiteral("/srv/no such dir/"));
}

TEST_F(Preferences, LocationsOfAnyNameComeBackAfterARestart) {
    for (const PathName& p : pathNames) {
        SCOPED_TRACE(p.kind);
        const QString browser = QStringLiteral("/opt/") + p.name + QStringLiteral("/browser");
        const QString work = QStringLiteral("/home/user/") + p.name + QStringLiteral("/www/");
        FrmMain& w = load();
        // From the second name on, the box loads with the previous path, so it is emptied before
        // typing.
        w.preferences->txtBrowser->clear();
        typeText(w.preferences->txtBrowser, browser);
        w.preferences->txtWorkingDir->setText(work);
        // The whole file is compared, so a stray key would fail too. The browser is typed first
        // and its key therefore comes first.
        EXPECT_EQ(readFile(QStringLiteral("lumetta.ini")),
                  "[File Locations]\r\nDefault Browser=" + QFile::encodeName(browser) +
                      "\r\nWorking Directory=" + QFile::encodeName(work) + "\r\n");

        // The old window must be gone before the new one loads, so that the texts can come from
        // the settings file alone.
        frm.reset();
        FrmMain& restarted = load();
        EXPECT_EQ(restarted.preferences->txtBrowser->text(), browser);
        EXPECT_EQ(restarted.preferences->txtWorkingDir->text(), work);
        frm.reset();
    }
}

TEST_F(Preferences, BrowsingForTheBrowser) {
    FrmMain& w = load();
    w.preferences->txtBrowser->setText(QStringLiteral("/old/browser"));
    // The first dialog is cancelled and must leave both the box and the stored path alone; the
    // second one replaces them.
    dialogs.answerOpenFile(std::nullopt);
    dialogs.answerOpenFile(QStringLiteral("/usr/bin/firefox"));

    w.preferences->ssOpenBrowser->click();
    EXPECT_EQ(w.preferences->txtBrowser->text(), QStringLiteral("/old/browser"));
    EXPECT_EQ(location("Default Browser"), QStringLiteral("/old/browser"));

    w.preferences->ssOpenBrowser->click();
    EXPECT_EQ(w.preferences->txtBrowser->text(), QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(location("Default Browser"), QStringLiteral("/usr/bin/firefox"));

    ASSERT_EQ(dialogs.shown().size(), 2);
    const FileDialogRequest& asked = dialogs.shown().at(0).file;
    EXPECT_EQ(asked.filter, QStringLiteral("Program Files (*.exe)|*.exe| All Files (*.*)|*.*"));
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.flags, 4);
    EXPECT_EQ(asked.fileName, QStringLiteral("*.exe"));
    EXPECT_TRUE(w.cmDlg.CancelError);
}

} // namespace
