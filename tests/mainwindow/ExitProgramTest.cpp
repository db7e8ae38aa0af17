/*
 * Follows ExitProgram() from the question about unsaved changes to the settings file it leaves
 * behind. Answers for the message and file dialogs are queued before the call, since the call asks
 * for them while it runs. Tests that want the question call EnableDocumentButtons() first; the
 * others go straight on to the preferences. The outcome is read from the return value, from
 * programEnded, which agrees with it wherever both are checked, and from the files on disk.
 */
#include "support/LoadedWindow.h"

#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/PreferencesTab.h"
#include "mainwindow/Startup.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <optional>

namespace {

using OrderlyExit = LoadedWindow;

// A key that was never written comes back empty, which the tests use to show that nothing was
// stored.
QString preference(const char* key) {
    return GetIniValue(QStringLiteral("Preferences"), QString::fromLatin1(key));
}

TEST_F(OrderlyExit, WithoutTheWindowWritesOnlyChosenPreferences) {
    // No load() here: without a window there are no buttons from which a missing Splash could be
    // filled in.
    globals().DisplayPref = QStringLiteral("Off");
    EXPECT_TRUE(ExitProgram());
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(preference("Display"), QStringLiteral("Off"));
    EXPECT_TRUE(preference("Splash").isEmpty());
}

// Tool Tips and Splash are filled from their buttons while the settings file
// has no value; Display only when it was clicked.
TEST_F(OrderlyExit, FillsMissingSwitchesFromTheButtons) {
    FrmMain& w = load();
    {
        // Set without running the handlers, as a user's choice would not be.
        const QSignalBlocker quiet(w.preferences->optSplashOff);
        w.preferences->optSplashOff->setChecked(true);
    }
    EXPECT_TRUE(ExitProgram());
    EXPECT_EQ(preference("Splash"), QStringLiteral("Off"));
    EXPECT_EQ(preference("Tool Tips"), QStringLiteral("On"));
    // Looks at the raw file, since an empty stored value and a missing key look the same through
    // preference().
    EXPECT_FALSE(readFile(QStringLiteral("lumetta.ini")).contains("Display"));
}

TEST_F(OrderlyExit, UnchangedSwitchesWithStoredValuesAreNotWritten) {
    // Compared byte for byte at the end, so a change of order, line ends or spacing would show as
    // well.
    const QByteArray stored = "[Preferences]\r\nSplash=On\r\nTool Tips=Off\r\nDisplay=On\r\n";
    writeFile(QStringLiteral("lumetta.ini"), stored);
    load();
    EXPECT_TRUE(ExitProgram());
    EXPECT_EQ(readFile(QStringLiteral("lumetta.ini")), stored);
}

TEST_F(OrderlyExit, LastClickWins) {
    writeFile(QStringLiteral("lumetta.ini"), "[Preferences]\r\nSplash=Off\r\nDisplay=On\r\n");
    FrmMain& w = load();
    // The last of the three clicks is On, against a stored Off; Display goes the other way.
    w.preferences->optSplashOn->click();
    w.preferences->optSplashOff->click();
    w.preferences->optSplashOn->click();
    w.preferences->OptDisplayOff->click();
    EXPECT_TRUE(ExitProgram());
    EXPECT_EQ(preference("Splash"), QStringLiteral("On"));
    EXPECT_EQ(preference("Display"), QStringLiteral("Off"));
}

TEST_F(OrderlyExit, CancelWritesNothing) {
    FrmMain& w = load();
    w.EnableDocumentButtons();
    w.preferences->OptDisplayOff->click();
    dialogs.answerMessage(MsgAnswer::Cancel);
    EXPECT_FALSE(ExitProgram());
    EXPECT_FALSE(programEnded);
    // An exit that went through would have written the clicked Display, so the missing file shows
    // that this one stopped before the preferences.
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("lumetta.ini"))));
}

struct DeleteCase {
    const char* scriptFile;
    // A script file of the same name as this one belongs to the project and is kept.
    const char* projectScript;
    bool deleted;
};

class DecliningToSave : public LoadedWindow, public ::testing::WithParamInterface<DeleteCase> {};

// No deletes the temporary script file, and only that: a name that a project
// file supplied could point anywhere.
TEST_P(DecliningToSave, DeletesOnlyTheTemporaryScriptFile) {
    const DeleteCase c = GetParam();
    const QString name = QString::fromLatin1(c.scriptFile);
    // All three files exist in each case, so a wrong deletion shows whichever name was set.
    writeFile(QStringLiteral("script12.scp"), "StartRepeat\r\nEndRepeat\r\n");
    writeFile(QStringLiteral("font.fnt"), "A\r\n");
    writeFile(QStringLiteral("SCRIPT7.SCP"), "StartRepeat\r\nEndRepeat\r\n");
    FrmMain& w = load();
    globals().ScriptFile = name;
    globals().ProjectScript = QString::fromLatin1(c.projectScript);
    w.EnableDocumentButtons();
    dialogs.answerMessage(MsgAnswer::No);

    EXPECT_TRUE(ExitProgram());
    EXPECT_TRUE(programEnded);
    for (const char* made : {"script12.scp", "SCRIPT7.SCP", "font.fnt"}) {
        // With "script12.scp" to be deleted, gone is true for that file and false for the other
        // two. EXPECT_NE then asks that exactly one of existing and gone holds for each file.
        const bool gone = c.deleted && name == QLatin1String(made);
        EXPECT_NE(QFile::exists(programFile(QString::fromLatin1(made))), gone) << made;
    }
}

// Upper case, another extension, a path and a wildcard each leave the files in place; so does a
// name equal to the project's own script.
INSTANTIATE_TEST_SUITE_P(Names, DecliningToSave,
                         ::testing::Values(DeleteCase{"script12.scp", "", true},
                                           DeleteCase{"SCRIPT7.SCP", "", false},
                                           DeleteCase{"script12.scp", "script12.scp", false},
                                           DeleteCase{"script12.scp", "script3.scp", true},
                                           DeleteCase{"font.fnt", "", false},
                                           DeleteCase{"../script12.scp", "", false},
                                           DeleteCase{"script*.scp", "", false}));

class AnsweringYes : public LoadedWindow, public ::testing::WithParamInterface<bool> {};

// Yes saves the project first; the exit goes on to write the preferences and
// end the program, also when the save dialog is cancelled.
TEST_P(AnsweringYes, SavesThenEnds) {
    const bool saveAccepted = GetParam();
    FrmMain& w = load();
    w.EnableDocumentButtons();
    dialogs.answerMessage(MsgAnswer::Yes);
    const QString project = programFile(QStringLiteral("sign.led"));
    // An empty answer stands for a cancelled file dialog, in which case no file appears and Save
    // stays enabled.
    dialogs.answerSaveFile(saveAccepted ? std::optional<QString>(project) : std::nullopt);

    EXPECT_TRUE(ExitProgram());
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(QFile::exists(project), saveAccepted);
    EXPECT_EQ(w.saveEnabled(), !saveAccepted);
    EXPECT_EQ(preference("Tool Tips"), QStringLiteral("On"));
    EXPECT_EQ(preference("Splash"), QStringLiteral("On"));
}

INSTANTIATE_TEST_SUITE_P(SaveDialog, AnsweringYes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepted" : "Cancelled"; });

// A Yes whose save failed (the dialog accepted, the file not written) calls the
// exit off, as Cancel does: nothing is written and the program goes on.
TEST_F(OrderlyExit, SaveThatFailedStopsTheExit) {
    FrmMain& w = load();
    w.EnableDocumentButtons();
    // A directory takes the file's name, so the save cannot write there. The last queued answer is
    // for the message that reports the failure.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.led")));
    dialogs.answerMessage(MsgAnswer::Yes);
    dialogs.answerSaveFile(programFile(QStringLiteral("taken.led")));
    dialogs.answerMessage(MsgAnswer::Ok);

    EXPECT_FALSE(ExitProgram());
    EXPECT_FALSE(programEnded);
    EXPECT_TRUE(w.saveEnabled());
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Project Not Saved"));
    EXPECT_TRUE(preference("Tool Tips").isEmpty());
}

TEST_F(OrderlyExit, DecliningWithoutAScriptFileEnds) {
    FrmMain& w = load();
    w.EnableDocumentButtons();
    dialogs.answerMessage(MsgAnswer::No);
    EXPECT_TRUE(ExitProgram());
    EXPECT_TRUE(programEnded);
}

} // namespace
