/*
 * Checks state that the whole process shares: the wait cursor, the program directory, the global
 * ProgramState and the hook that ends the program. Because later tests see the same state, the
 * tests that change the directory or the hook put them back.
 */
#include "core/Program.h"
#include "core/Hourglass.h"

#include "support/QtPrint.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(Hourglass, IsASwitchNotACount) {
    // An earlier test may have left the cursor on, so the test starts from a known state.
    HourglassOff();
    EXPECT_FALSE(HourglassIsOn());
    HourglassOn();
    HourglassOn();
    HourglassOn();
    // Must be fatal: overrideCursor() returns null when no cursor is set, and the next line
    // dereferences it.
    ASSERT_TRUE(HourglassIsOn());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so had each of the three calls pushed one, a single
    // Off would leave two behind.
    HourglassOff();
    EXPECT_FALSE(HourglassIsOn());
    HourglassOff();
    EXPECT_FALSE(HourglassIsOn());
}

TEST(ProgramDirectory, IsTheExecutablesUnlessATestSetsOne) {
    setProgramDirectory(QString());
    EXPECT_EQ(programDirectory(), QCoreApplication::applicationDirPath());
    setProgramDirectory(QStringLiteral("/tmp/somewhere/"));
    EXPECT_EQ(programDirectory(), "/tmp/somewhere");
    setProgramDirectory(QStringLiteral("/"));
    EXPECT_EQ(programDirectory(), "/");
    // An empty path selects the executable's directory again.
    setProgramDirectory(QString());
}

TEST(ProgramState, StartsAsAFreshProgram) {
    globals().ScriptModified = true;
    globals().ScriptFile = QStringLiteral("script12.scp");
    globals().SplashPref = QStringLiteral("Off");
    resetGlobals();
    const ProgramState& g = globals();
    EXPECT_EQ(g.CrLf, "\r\n");
    EXPECT_EQ(g.Quote, "\"");
    EXPECT_FALSE(g.DebugMode);
    EXPECT_FALSE(g.ScriptModified);
    EXPECT_TRUE(g.ScriptFile.isEmpty());
    EXPECT_TRUE(g.ProjectScript.isEmpty());
    EXPECT_TRUE(g.SplashPref.isEmpty());
    EXPECT_TRUE(g.ToolTipsPref.isEmpty());
    EXPECT_TRUE(g.DisplayPref.isEmpty());
    EXPECT_TRUE(g.BrowserTask.isNull());
}

TEST(ProgramEnd, GoesThroughTheInstalledHook) {
    int ended = 0;
    setProgramEnd([&ended] { ++ended; });
    endProgram();
    // The hook refers to a local variable, so it is removed before that variable goes out of
    // scope.
    setProgramEnd(nullptr);
    EXPECT_EQ(ended, 1);
}

} // namespace
