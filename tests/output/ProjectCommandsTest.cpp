/*
 * Runs the toolbar's New, Open, Save and exit commands on a form whose dialogs get scripted
 * answers. A test sets the script lines, options, globals and unsaved state, queues the answers,
 * then calls click, which runs the whole command before it returns; so the answers must be queued
 * first. The checks then read the lines, options, globals, caption, stored directories and files.
 * The program's directory, dir, holds the scripts, while project files lie in outside. A project
 * file holds the options and the name of a script, not its lines, so a save has two files to write
 * and an open two to read.
 */
#include "OutputFixture.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/Startup.h"
#include "options/OptionsTab.h"
#include "output/ProjectCommands.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"
#include "pictures/PictureEditor.h"
#include "pictures/PictureGridBox.h"
#include "platform/ListView.h"
#include "platform/TextBox.h"
#include "platform/ThreeD.h"
#include "platform/Toolbar.h"
#include "script/ScriptEditor.h"
#include "support/PathNames.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QStringList lines = {"Show color=255,000,000 text=Hello",
                           "ScrollLeft delay=50 frontGap=5 endGap=5 color=000,255,000 "
                           "text=[Picture] Smile",
                           "Pause delay=1500", "Clear"};

AppletOptions unusualOptions() {
    AppletOptions o;
    o.width = "325";
    o.height = "75";
    o.ledSpaces = "2";
    o.spaceWidth = "12";
    o.ledBackColor = "010,020,030";
    o.ledStyle = "Squares";
    o.borderColor = "255,255,000";
    o.outerBorder = "4";
    o.innerBorder = "0";
    o.middleBorder = "10";
    return o;
}

class ProjectCommandsTest : public OutputTest {
protected:
    // Calls the handler itself, so Qt's own refusal to press a disabled button plays no part. The
    // numbers used are 1 for New, 3 for Open, 4 for Save and 7 for the exit.
    void click(int button) const { frm->commands->tbarMain_ButtonClick(button); }
    QString projectCaption(const QString& path) const { return "Lumetta: \"" + path + "\""; }

    // A project elsewhere whose script file lies in the program's directory.
    QString writeProject(const QString& name, const QString& scriptFile,
                         const QStringList& scriptLines, const AppletOptions& options = {}) {
        // With an empty list no script file is written, so a test can name a script that is
        // missing or one it has put somewhere itself.
        if (!scriptLines.isEmpty())
            writeFile(scriptFile, scriptFileText(scriptLines).toLatin1());
        const QString path = elsewhere(name);
        EXPECT_TRUE(writeProjectFile(path, Project{scriptFile, options}));
        return path;
    }

    // Needs at least one shown dialog, as constLast must not be called on an empty list. The
    // reference points into that list, so use it before the next click.
    const ScriptedDialogs::Shown& lastShown() const { return dialogs.shown().constLast(); }
};

// The lines go to a new script in the program's directory, and the project file chosen in the
// dialog names that script. With no script there yet, the first free number is 1.
TEST_F(ProjectCommandsTest, SaveWritesTheScriptFileAndTheProject) {
    setScript(lines);
    modify();
    SetIniPath("Directories", "Last Save", outside.path());
    dialogs.answerSaveFile(elsewhere("sign.led"));
    click(4);

    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().file.filter, "LED Files (*.led)|*.led");
    EXPECT_EQ(lastShown().file.initialDirectory, outside.path());
    EXPECT_EQ(readFile("script1.scp"), scriptFileText(lines).toLatin1());
    QString error;
    const auto saved = readProjectFile(elsewhere("sign.led"), &error);
    ASSERT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(*saved, (Project{"script1.scp", frm->options->values()}));
    EXPECT_EQ(globals().ScriptFile, "script1.scp");
    // ScriptFile is the script in use, ProjectScript the one the open project names. While the two
    // are equal the script is not temporary, and a later save, New or exit has to leave it on
    // disk.
    EXPECT_EQ(globals().ProjectScript, "script1.scp");
    EXPECT_FALSE(globals().ScriptModified);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(caption(), projectCaption(elsewhere("sign.led")));
    EXPECT_EQ(GetIniPath("Directories", "Last Save"), outside.path());
}

TEST_F(ProjectCommandsTest, SaveGivesTheProjectItsExtension) {
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("sign"));
    click(4);
    EXPECT_TRUE(QFile::exists(elsewhere("sign.led")));
    EXPECT_EQ(caption(), projectCaption(elsewhere("sign.led")));
}

TEST_F(ProjectCommandsTest, CancelledSaveChangesNothing) {
    setScript(lines);
    modify();
    dialogs.answerSaveFile(std::nullopt);
    click(4);
    EXPECT_TRUE(programFiles("script*.scp").isEmpty());
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(caption(), "Lumetta 1.4");
    EXPECT_TRUE(GetIniPath("Directories", "Last Save").isEmpty());
}

// ProjectScript is empty, so script1.scp counts as temporary. The save may reuse its name, and the
// directory ends up with one script instead of script1.scp and script2.scp.
TEST_F(ProjectCommandsTest, SaveReplacesTheTemporaryScriptFile) {
    writeFile("script1.scp", "an older temporary script");
    globals().ScriptFile = "script1.scp";
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("sign.led"));
    click(4);
    EXPECT_EQ(programFiles("script*.scp"), QStringList{"script1.scp"});
    EXPECT_EQ(readFile("script1.scp"), scriptFileText(lines).toLatin1());
}

// Here ProjectScript is set, so script1.scp belongs to the open project, whose file still names
// it. Saving a copy must leave it alone, and the new script takes the next free number, 2.
TEST_F(ProjectCommandsTest, SaveKeepsTheOpenProjectsScriptFile) {
    writeFile("script1.scp", "the open project's script");
    globals().ScriptFile = globals().ProjectScript = "script1.scp";
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("copy.led"));
    click(4);
    EXPECT_EQ(programFiles("script*.scp"), QStringList({"script1.scp", "script2.scp"}));
    EXPECT_EQ(readFile("script1.scp"), "the open project's script");
    EXPECT_EQ(globals().ProjectScript, "script2.scp");
}

TEST_F(ProjectCommandsTest, FailedSaveIsReportedAndKeepsTheChanges) {
    ASSERT_TRUE(QDir(outside.path()).mkdir("taken.led"));
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("taken.led"));
    dialogs.answerMessage(MsgAnswer::Ok);
    click(4);
    EXPECT_EQ(lastShown().title, "Project Not Saved");
    EXPECT_TRUE(lastShown().text.contains(elsewhere("taken.led")));
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(caption(), "Lumetta 1.4");
    // A project that was not written owns no script, so whatever script is in use remains
    // temporary.
    EXPECT_TRUE(globals().ProjectScript.isEmpty());
}

TEST_F(ProjectCommandsTest, OpenBringsBackTheProject) {
    const QString path = writeProject("sign.led", "script3.scp", lines);
    // Last Open starts at the program's directory to tell two things apart: the dialog begins
    // there, and afterwards the setting has moved to the directory of the opened file.
    SetIniPath("Directories", "Last Open", dir.path());
    script().txtDisplay->setText("typed");
    dialogs.answerOpenFile(path);
    click(3);

    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().file.filter, "LED Files (*.led)|*.led");
    EXPECT_EQ(lastShown().file.initialDirectory, dir.path());
    EXPECT_EQ(script().lstscript, lines);
    EXPECT_EQ(globals().ScriptFile, "script3.scp");
    EXPECT_EQ(globals().ProjectScript, "script3.scp");
    EXPECT_TRUE(frm->tbarMain->isButtonEnabled(2));
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(frm->tbarMain->isButtonEnabled(5));
    EXPECT_TRUE(script().txtDisplay->text().isEmpty());
    EXPECT_EQ(caption(), projectCaption(path));
    EXPECT_EQ(GetIniPath("Directories", "Last Open"), outside.path());
}

// Saves and opens a project in a directory of each kind of name, then restarts and cancels both
// dialogs. Cancelling is enough, because the start directory is recorded when a dialog is shown.
TEST_F(ProjectCommandsTest, ProjectDirectoriesOfAnyNameAreWhereTheNextDialogsStart) {
    for (const PathName& p : pathNames) {
        SCOPED_TRACE(p.kind);
        const QString directory = elsewhere(p.name);
        ASSERT_TRUE(QDir(outside.path()).mkdir(p.name));
        const QString project = AddPath(directory, "sign.led");
        setScript(lines);
        modify();
        dialogs.answerSaveFile(project);
        click(4);
        ASSERT_TRUE(QFile::exists(project));
        dialogs.answerOpenFile(project);
        click(3);

        restart();
        dialogs.answerSaveFile(std::nullopt);
        click(4);
        EXPECT_EQ(lastShown().file.initialDirectory, directory);
        dialogs.answerOpenFile(std::nullopt);
        click(3);
        EXPECT_EQ(lastShown().file.initialDirectory, directory);
    }
}

TEST_F(ProjectCommandsTest, OpenTakesTheExtensionInAnyLetterCase) {
    const QString path = writeProject("SIGN.LED", "script3.scp", lines);
    dialogs.answerOpenFile(path);
    click(3);
    EXPECT_EQ(script().lstscript, lines);
}

TEST_F(ProjectCommandsTest, OpenIgnoresCancelAndFilesThatAreNoProjects) {
    QFile other(elsewhere("sign.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The contents are a valid project, so the .txt extension alone is the reason for refusing
    // this file.
    other.write(projectFileText(Project{"script1.scp", {}}).toLatin1());
    other.close();
    const std::optional<QString> answers[] = {std::nullopt, elsewhere("sign.txt"),
                                              elsewhere("gone.led")};
    setScript(lines);
    for (const auto& answer : answers) {
        dialogs.answerOpenFile(answer);
        click(3);
        EXPECT_EQ(script().lstscript, lines);
        EXPECT_EQ(caption(), "Lumetta 1.4");
    }
    // Three answers led to three file dialogs and nothing else: these cases end without a message,
    // unlike a .led file with bad contents. No question came first either, since setScript alone
    // does not count as a change.
    EXPECT_EQ(dialogs.shown().size(), 3);
}

TEST_F(ProjectCommandsTest, MalformedProjectGetsAMessageAndChangesNothing) {
    setScript(lines);
    modify();
    globals().ScriptFile = "script5.scp";
    QFile bad(elsewhere("bad.led"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A whole project text has 11 records of 66 characters, 726 in total. Cut at 300, it keeps
    // four full records (264) and 36 characters of the fifth.
    bad.write(projectFileText(Project{"script1.scp", {}}).toLatin1().left(300));
    bad.close();
    // This answers the question about unsaved changes, and No lets Open go on to its file dialog.
    // The Ok further down is for the report on the bad file.
    dialogs.answerMessage(MsgAnswer::No);
    dialogs.answerOpenFile(elsewhere("bad.led"));
    dialogs.answerMessage(MsgAnswer::Ok);
    click(3);

    EXPECT_EQ(lastShown().title, "Invalid Project File");
    EXPECT_TRUE(lastShown().text.contains(elsewhere("bad.led")));
    EXPECT_EQ(script().lstscript, lines);
    // The No above does not drop the changes at once; they would go when a project has been read.
    // As the read fails, the lines, the Save button and ScriptFile are as before.
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(caption(), "Lumetta 1.4");
    EXPECT_EQ(globals().ScriptFile, "script5.scp");
    EXPECT_TRUE(GetIniPath("Directories", "Last Open").isEmpty());
}

TEST_F(ProjectCommandsTest, MissingScriptFileLeavesTheScriptEmpty) {
    const QString path = writeProject("sign.led", "script9.scp", {});
    dialogs.answerOpenFile(path);
    dialogs.answerMessage(MsgAnswer::Ok);
    click(3);
    EXPECT_EQ(lastShown().text, "Script necessary to run Java Applet has been deleted");
    EXPECT_EQ(lastShown().title, "Script File Missing");
    EXPECT_EQ(lastShown().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(script().lstscript.isEmpty());
    // The project still counts as open without its script: ScriptFile keeps the name it gave, and
    // the caption shows its path.
    EXPECT_EQ(globals().ScriptFile, "script9.scp");
    EXPECT_EQ(caption(), projectCaption(path));
}

// A project has to name its script by a plain file name. A name that is absolute, climbs out,
// enters a subdirectory or is a directory itself is reported as missing even if a file is there,
// and ScriptFile becomes empty instead of keeping the name as in the test above.
TEST_F(ProjectCommandsTest, ScriptNameWithAPathCountsAsMissing) {
    QFile outsideScript(elsewhere("script1.scp"));
    ASSERT_TRUE(outsideScript.open(QIODevice::WriteOnly));
    outsideScript.write(scriptFileText(lines).toLatin1());
    outsideScript.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    writeFile("sub/script1.scp", scriptFileText(lines).toLatin1());
    // Real files stand behind the first and third names, and behind the second when both
    // directories have the same parent, so a lookup that accepted these names would load the
    // lines.
    const QString names[] = {elsewhere("script1.scp"),
                             "../" + QDir(outside.path()).dirName() + "/script1.scp",
                             "sub/script1.scp", "..", "."};
    for (const QString& name : names) {
        const QString path = writeProject("hostile.led", name, {});
        dialogs.answerOpenFile(path);
        dialogs.answerMessage(MsgAnswer::Ok);
        click(3);
        EXPECT_EQ(lastShown().title, "Script File Missing") << name.toStdString();
        EXPECT_TRUE(script().lstscript.isEmpty()) << name.toStdString();
        EXPECT_TRUE(globals().ScriptFile.isEmpty()) << name.toStdString();

        // Neither New nor the exit may delete the file the project named.
        modify();
        // No is the answer that deletes a temporary script, but with ScriptFile empty there is
        // none to delete. New also clears the changes, so the next pass can open without being
        // asked.
        dialogs.answerMessage(MsgAnswer::No);
        click(1);
        EXPECT_TRUE(QFile::exists(elsewhere("script1.scp")));
        EXPECT_TRUE(QFile::exists(programFile("sub/script1.scp")));
    }
}

// The number boxes go back to 5, 5 and 50, and the caption to the bare program name, without a
// project or the version shown at the start.
TEST_F(ProjectCommandsTest, NewWithoutChangesAsksNothingAndResets) {
    setScript(lines);
    script().txtDisplay->setText("Hello");
    script().txtStartSpace->setText("9");
    script().txtEndSpace->setText("8");
    script().txtDelay->setText("700");
    globals().ScriptFile = globals().ProjectScript = "script1.scp";
    frm->setWindowTitle("Lumetta: \"x.led\"");
    click(1);

    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(script().lstscript.isEmpty());
    EXPECT_TRUE(script().txtDisplay->text().isEmpty());
    EXPECT_EQ(script().txtStartSpace->text(), "5");
    EXPECT_EQ(script().txtEndSpace->text(), "5");
    EXPECT_EQ(script().txtDelay->text(), "50");
    EXPECT_FALSE(globals().ScriptModified);
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(globals().ScriptFile.isEmpty());
    EXPECT_TRUE(globals().ProjectScript.isEmpty());
    EXPECT_EQ(caption(), "Lumetta");
}

// New empties the picture grid and, with the editor open, its drawing too, so
// the toggle (which reads the drawing) and the grid stay in step.
TEST_F(ProjectCommandsTest, NewEmptiesTheOpenPictureEditor) {
    PictureEditor& pictures = *frm->pictures;
    pictures.pnlCreatePic->show();
    // The point (4.5, 4.5) lies in cell [4][4]. A set cell holds -1 and an empty one 0, which is
    // what New has to bring back.
    pictures.picCreatePic_MouseDown(1, 0, 4.5, 4.5);
    ASSERT_EQ(pictures.grid.cells[4][4], -1);
    click(1);
    EXPECT_EQ(pictures.grid.cells[4][4], 0);
    EXPECT_EQ(pictures.picCreatePic->point(4.5, 4.5), QColor(Qt::white));
}

TEST_F(ProjectCommandsTest, NewSetsTheOptionsNewDefaults) {
    AppletOptions before = unusualOptions();
    before.appColor = "9,9,9";
    before.border = false;
    frm->options->setValues(before);
    // The new option values could count as unsaved changes; New would then ask, and no answer is
    // queued here.
    frm->DisableSaveButton();
    click(1);
    AppletOptions expected; // as the load sets them ...
    // New gives this field a value of its own, white, while the three fields below keep what was
    // set before the click.
    expected.ledBackColor = "255,255,255";
    expected.appColor = before.appColor; // ... but these stay
    expected.ledStyle = before.ledStyle;
    expected.border = before.border;
    const AppletOptions after = frm->options->values();
    EXPECT_EQ(after.width, expected.width);
    EXPECT_EQ(after.height, expected.height);
    EXPECT_EQ(after.ledSpaces, expected.ledSpaces);
    EXPECT_EQ(after.spaceWidth, expected.spaceWidth);
    EXPECT_EQ(after.ledBackColor, expected.ledBackColor);
    EXPECT_EQ(after.appColor, expected.appColor);
    EXPECT_EQ(after.ledStyle, expected.ledStyle);
    EXPECT_EQ(after.borderColor, expected.borderColor);
    EXPECT_EQ(after.border, expected.border);
}

TEST_F(ProjectCommandsTest, NewWithChangesAsks) {
    setScript(lines);
    modify();
    dialogs.answerMessage(MsgAnswer::Cancel);
    click(1);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().text, "Save changes made?");
    EXPECT_EQ(lastShown().title, "Save Changes?");
    EXPECT_EQ(lastShown().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(lastShown().icon, MsgIcon::Question);
    EXPECT_EQ(script().lstscript, lines);
    EXPECT_TRUE(saveEnabled());
}

// No to "Save changes made?", at New and at the exit alike, deletes the
// temporary script file and never the open project's own script.
TEST_F(ProjectCommandsTest, AnsweredNoDeletesOnlyTheTemporaryScript) {
    struct Case {
        const char* what;
        QString projectScript;
        bool deleted;
    };
    // ScriptFile is script1.scp in both cases, so ProjectScript decides: empty makes the file
    // temporary and it goes, the same name makes it the project's and it stays.
    const Case cases[] = {{"temporary script", "", true},
                          {"the open project's script", "script1.scp", false}};
    for (const bool atExit : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(atExit ? "exit, " : "New, ") + c.what;
            writeFile("script1.scp", "x");
            globals().ScriptFile = "script1.scp";
            globals().ProjectScript = c.projectScript;
            // A flag left true by an earlier exit would let the check below pass by itself.
            programEnded = false;
            modify();
            dialogs.answerMessage(MsgAnswer::No);
            if (atExit)
                ExitProgram();
            else
                click(1);
            EXPECT_EQ(!QFile::exists(programFile("script1.scp")), c.deleted) << what;
            if (atExit) {
                EXPECT_TRUE(programEnded) << what;
            } else {
                EXPECT_EQ(caption(), "Lumetta") << what;
            }
        }
    }
}

// The save has to run while the lines are still there, and New empties them afterwards.
// script1.scp outlives New because the save has just made it the project's script.
TEST_F(ProjectCommandsTest, NewAnsweredYesSavesFirst) {
    setScript(lines);
    modify();
    dialogs.answerMessage(MsgAnswer::Yes);
    dialogs.answerSaveFile(elsewhere("sign.led"));
    click(1);
    EXPECT_TRUE(QFile::exists(elsewhere("sign.led")));
    EXPECT_EQ(readFile("script1.scp"), scriptFileText(lines).toLatin1());
    EXPECT_TRUE(script().lstscript.isEmpty());
    EXPECT_EQ(caption(), "Lumetta");
}

// Yes asks for the project to be kept: when its save does not happen, New is
// called off with the changes still there and unsaved.
TEST_F(ProjectCommandsTest, NewAnsweredYesWhoseSaveDidNotHappenIsCalledOff) {
    struct Case {
        const char* what;
        bool cancelDialog;
    };
    const Case cases[] = {{"dialog cancelled", true}, {"project not written", false}};
    ASSERT_TRUE(QDir(outside.path()).mkdir("taken.led"));
    for (const Case& c : cases) {
        setScript(lines);
        modify();
        dialogs.answerMessage(MsgAnswer::Yes);
        // A failed write shows a message after the save dialog, so it needs one answer more than a
        // cancelled dialog.
        if (c.cancelDialog) {
            dialogs.answerSaveFile(std::nullopt);
        } else {
            dialogs.answerSaveFile(elsewhere("taken.led"));
            dialogs.answerMessage(MsgAnswer::Ok);
        }
        click(1);
        EXPECT_EQ(script().lstscript, lines) << c.what;
        EXPECT_TRUE(saveEnabled()) << c.what;
        EXPECT_EQ(caption(), "Lumetta 1.4") << c.what;
    }
}

// Open over unsaved changes asks as New does, before its file dialog: only
// No and a Yes whose save happened go on to open the project.
TEST_F(ProjectCommandsTest, OpenWithChangesAsksFirst) {
    // saveAs counts when the answer is Yes, where nullopt cancels the save dialog. For Cancel and
    // No that dialog does not appear, and nullopt merely makes the comparisons with a path below
    // come out false.
    struct Case {
        const char* what;
        MsgAnswer answer;
        std::optional<QString> saveAs;
        bool opened;
    };
    ASSERT_TRUE(QDir(outside.path()).mkdir("taken.led"));
    const QStringList other = {"Show color=000,000,255 text=Other"};
    const QString project = writeProject("other.led", "script7.scp", other);
    const Case cases[] = {
        {"Cancel", MsgAnswer::Cancel, std::nullopt, false},
        {"No", MsgAnswer::No, std::nullopt, true},
        {"Yes, saved", MsgAnswer::Yes, elsewhere("kept.led"), true},
        {"Yes, save dialog cancelled", MsgAnswer::Yes, std::nullopt, false},
        {"Yes, project not written", MsgAnswer::Yes, elsewhere("taken.led"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left unsaved changes. With Save switched off, New resets the
        // program without a question and leaves the caption at Lumetta, which the last check of
        // the loop relies on.
        frm->DisableSaveButton();
        click(1);
        setScript(lines);
        modify();
        // Removed so that finding the file after the click says something about this case.
        // Clearing the dialogs does the same for the first one shown.
        QFile::remove(elsewhere("kept.led"));
        dialogs.clear();
        dialogs.answerMessage(c.answer);
        if (c.answer == MsgAnswer::Yes)
            dialogs.answerSaveFile(c.saveAs);
        if (c.saveAs == elsewhere("taken.led"))
            dialogs.answerMessage(MsgAnswer::Ok);
        if (c.opened)
            dialogs.answerOpenFile(project);
        click(3);

        ASSERT_FALSE(dialogs.shown().isEmpty());
        const ScriptedDialogs::Shown& asked = dialogs.shown().constFirst();
        EXPECT_EQ(asked.text, "Save changes made?");
        EXPECT_EQ(asked.title, "Save Changes?");
        EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(asked.icon, MsgIcon::Question);
        EXPECT_EQ(QFile::exists(elsewhere("kept.led")), c.saveAs == elsewhere("kept.led"));
        // When Open is called off, the last dialog is the question itself, the cancelled save
        // dialog or the message about the failed write.
        EXPECT_EQ(lastShown().kind == ScriptedDialogs::Kind::OpenFile, c.opened);
        if (c.opened) {
            EXPECT_EQ(script().lstscript, other);
            EXPECT_EQ(caption(), projectCaption(project));
        } else {
            EXPECT_EQ(script().lstscript, lines);
            EXPECT_TRUE(saveEnabled());
            EXPECT_EQ(caption(), "Lumetta");
        }
    }
}

TEST_F(ProjectCommandsTest, SaveNewOpenGivesBackTheScript) {
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("sign.led"));
    click(4);
    // Without New in between, the lines would still be in memory and the checks would pass even if
    // Open loaded nothing.
    click(1);
    ASSERT_TRUE(script().lstscript.isEmpty());
    ASSERT_EQ(script().lvwScript->count(), 0);
    dialogs.answerOpenFile(elsewhere("sign.led"));
    click(3);
    EXPECT_EQ(script().lstscript, lines);
    EXPECT_EQ(globals().ProjectScript, "script1.scp");

    // The visible rows are rebuilt from the lines.
    const ListView& rows = *script().lvwScript;
    ASSERT_EQ(rows.count(), lines.size());
    // Rows are counted from 1 but lines from 0, so row 1 shows lines[0]. The icon differs with the
    // kind of line, and a pause is shown in seconds: delay=1500 becomes 1.500.
    EXPECT_EQ(rows.itemIcon(1), 10);
    EXPECT_EQ(rows.itemText(1), "\"Hello\"");
    EXPECT_EQ(rows.itemIcon(2), 7);
    EXPECT_EQ(rows.itemIcon(3), 9);
    EXPECT_EQ(rows.itemText(3), "(Delay for 1.500 seconds)");
    EXPECT_EQ(rows.itemIcon(4), 11);
    EXPECT_EQ(rows.itemText(4), "(Clear The LED)");
}

TEST_F(ProjectCommandsTest, SaveNewOpenGivesBackTheOptions) {
    for (const bool border : {true, false}) {
        AppletOptions o = unusualOptions();
        o.border = border;
        frm->options->setValues(o);
        const AppletOptions before = frm->options->values();
        setScript(lines);
        modify();
        // The second pass saves over the same sign.led; if the file kept the border value of the
        // first pass, the comparison would fail.
        dialogs.answerSaveFile(elsewhere("sign.led"));
        click(4);
        click(1);
        dialogs.answerOpenFile(elsewhere("sign.led"));
        click(3);
        EXPECT_EQ(frm->options->values(), before) << "border " << border;
    }
}

// Presses the button with the mouse to show that it is connected to the handler click calls
// directly. The invented project caption gives New something visible to reset.
TEST_F(ProjectCommandsTest, ToolbarButtonsReachTheCommands) {
    frm->setWindowTitle("Lumetta: \"x.led\"");
    QTest::mouseClick(frm->tbarMain->button(1), Qt::LeftButton);
    EXPECT_EQ(caption(), "Lumetta");
}

TEST_F(ProjectCommandsTest, QuitRunsTheOrderlyExit) {
    click(7);
    EXPECT_TRUE(programEnded);
}

} // namespace

namespace {

// The script has to be written before the project, or a project could name a script that does not
// exist. Pointing the program at the missing directory gone makes that first step fail, so no
// project file may appear and the changes stay unsaved.
TEST_F(ProjectCommandsTest, ScriptFileThatCannotBeWrittenStopsTheSave) {
    setProgramDirectory(AddPath(dir.path(), "gone"));
    setScript(lines);
    modify();
    dialogs.answerSaveFile(elsewhere("sign.led"));
    dialogs.answerMessage(MsgAnswer::Ok);
    click(4);
    EXPECT_EQ(lastShown().title, "Script File Not Written");
    EXPECT_FALSE(QFile::exists(elsewhere("sign.led")));
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(globals().ScriptModified);
    EXPECT_TRUE(globals().ScriptFile.isEmpty());
}

} // namespace
