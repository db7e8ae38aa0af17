#include "support/LoadedWindow.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/Startup.h"

namespace {

class StartupTest : public LoadedWindow {
protected:
    void TearDown() override {
        delete frmMain();
        LoadedWindow::TearDown();
    }
};

TEST_F(StartupTest, FixesThePathsAndShowsTheLoadedMainWindow) {
    writeFile(QStringLiteral("lumetta.ini"), "[Preferences]\r\nSplash=Off\r\n");
    globals().IniFile.clear();
    globals().HelpFile.clear();
    Main();
    EXPECT_EQ(globals().IniFile, AddPath(dir.path(), QStringLiteral("lumetta.ini")));
    EXPECT_EQ(globals().HelpFile, AddPath(dir.path(), QStringLiteral("lumetta.hlp")));
    EXPECT_EQ(globals().CrLf, QStringLiteral("\r\n"));
    EXPECT_EQ(globals().Quote, QStringLiteral("\""));
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_TRUE(frmMain()->isVisible());
    EXPECT_FALSE(frmMain()->FormLoading);
    EXPECT_FALSE(HourglassIsOn());
    EXPECT_TRUE(frmMain()->preferences != nullptr);
}

// Until the splash window exists, every start goes on to the main window.
TEST_F(StartupTest, SplashSwitchedOnStillReachesTheMainWindow) {
    writeFile(QStringLiteral("lumetta.ini"), "[Preferences]\r\nSplash=off\r\n");
    Main();
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_TRUE(frmMain()->isVisible());
    EXPECT_FALSE(HourglassIsOn());
}

} // namespace
