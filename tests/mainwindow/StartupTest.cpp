/*
 * Runs the program's real entry, Main(), against a settings file written beforehand. With the
 * splash off the main window is there on return; with it on, seven timer ticks are needed to bring
 * it up. The window comes from frmMain() and not from the fixture's own loading, so these tests
 * must delete it themselves.
 */
#include "support/LoadedWindow.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/Startup.h"

#include <QApplication>
#include <QPointer>

namespace {

// Deletes the window that Main() made before the base class takes its own surroundings down.
class StartupTest : public LoadedWindow {
protected:
    void TearDown() override {
        delete frmMain();
        LoadedWindow::TearDown();
    }
};

TEST_F(StartupTest, FixesThePathsAndShowsTheLoadedMainWindow) {
    writeFile(QStringLiteral("lumetta.ini"), "[Preferences]\r\nSplash=Off\r\n");
    // Emptied first, so that the values checked below can have come from Main() alone.
    globals().IniFile.clear();
    globals().HelpFile.clear();
    globals().CrLf.clear();
    globals().Quote.clear();
    Main();
    EXPECT_EQ(globals().IniFile, AddPath(dir.path(), QStringLiteral("lumetta.ini")));
    EXPECT_EQ(globals().HelpFile, AddPath(dir.path(), QStringLiteral("lumetta.hlp")));
    EXPECT_EQ(globals().CrLf, QStringLiteral("\r\n"));
    EXPECT_EQ(globals().Quote, QStringLiteral("\""));
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_TRUE(frmMain()->isVisible());
    EXPECT_FALSE(frmMain()->document().isLoading());
    EXPECT_FALSE(HourglassIsOn());
    EXPECT_TRUE(frmMain()->preferences != nullptr);
}

// The splash window comes first and hands over to the loaded main window.
TEST_F(StartupTest, SplashSwitchedOnShowsTheSplashThenTheMainWindow) {
    // Lower case "off" does not match "Off", so the splash counts as switched on.
    writeFile(QStringLiteral("lumetta.ini"), "[Preferences]\r\nSplash=off\r\n");
    Main();
    EXPECT_EQ(frmMain(), nullptr);
    QPointer<FrmSplash> splash;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmSplash*>(w))
            splash = found;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    for (int tick = 0; tick < 7; ++tick)
        splash->Timer1_Timer();
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_TRUE(frmMain()->isVisible());
    EXPECT_FALSE(HourglassIsOn());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
}

} // namespace
