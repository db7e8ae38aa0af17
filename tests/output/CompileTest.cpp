/*
 * Drives the Compile button of a loaded main window and checks what lands in a working directory,
 * which dialogs appear and what HTML the clipboard holds. SetUp fills the program directory with
 * eight class files and a font file and marks the script modified, so that there is something to
 * copy and a script to write. A test queues its answers in `dialogs` before the click, because the
 * click runs through its dialogs before it returns. Afterwards the test compares the working
 * directory with expectedFiles() and reads the last dialog shown.
 */
#include "OutputFixture.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/PreferencesTab.h"
#include "options/OptionsTab.h"
#include "output/AppletHtml.h"
#include "output/FrmOpenDir.h"
#include "output/ProjectCommands.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"
#include "script/ScriptEditor.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QStringList lines = {"Show color=255,000,000 text=Hello", "Clear"};

class CompileTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(work.isValid());
        // Length and fill byte differ from file to file, so that a copy taken from the wrong one
        // does not compare equal: Lumetta3.class holds 2003 bytes of value 3.
        for (int i = 1; i <= 8; ++i)
            writeFile(QStringLiteral("Lumetta%1.class").arg(i), QByteArray(2000 + i, char(i)));
        writeFile("font.fnt", "AB\r\n1\r\nFFFF\r\n");
        txtWorkingDir()->setText(work.path());
        setScript(lines);
        // With the script modified, Compile writes it out itself: expectedFiles() holds
        // script1.scp although nothing here creates it.
        modify();
        // The clipboard outlives a test, so HTML left by an earlier one could satisfy the checks
        // of the next.
        QGuiApplication::clipboard()->clear();
    }

    QLineEdit* txtWorkingDir() const { return frm->preferences->txtWorkingDir; }
    void compile() const { frm->commands->tbarMain_ButtonClick(5); }
    QStringList workFiles() const { return QDir(work.path()).entryList(QDir::Files, QDir::Name); }
    // Sorted because workFiles() lists by name and the two lists are compared element by element.
    QStringList expectedFiles() const {
        QStringList names = {"font.fnt", "script1.scp"};
        for (int i = 1; i <= 8; ++i)
            names.append(QStringLiteral("Lumetta%1.class").arg(i));
        names.sort();
        return names;
    }
    // Needs at least one dialog to have been shown, since constLast() must not be called on an
    // empty list.
    const ScriptedDialogs::Shown& lastShown() const { return dialogs.shown().constLast(); }

    QTemporaryDir work;
};

TEST_F(CompileTest, CopiesEveryFileAndPutsTheHtmlOnTheClipboard) {
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(lastShown().text, "Applet Successfully Compiled");
    EXPECT_EQ(workFiles(), expectedFiles());
    for (const QString& name : expectedFiles()) {
        QFile copy(AddPath(work.path(), name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), readFile(name)) << name.toStdString();
    }
    // The page has to name the script by the file name it was saved under during this same
    // Compile.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              appletHtml(frm->options->values(), "script1.scp"));
    EXPECT_FALSE(HourglassIsOn());
}

// The answers are queued in the order the dialogs come: OK to the missing directory, the chooser
// itself, then OK to the success message.
TEST_F(CompileTest, MissingWorkingDirectoryAnsweredOkOpensTheChooser) {
    txtWorkingDir()->setText(elsewhere("gone"));
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerModal([this](QDialog& d) {
        auto* chooser = qobject_cast<FrmOpenDir*>(&d);
        // EXPECT instead of ASSERT, since ASSERT returns without a value and this lambda must
        // return an int. The test for null after it then ends the dialog as rejected.
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return int(QDialog::Rejected);
        chooser->setPath(work.path());
        chooser->cmdOpen->click();
        return chooser->result();
    });
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();

    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].title, "Working Directory");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dialogs.shown()[1].title, "Select Working Directory");
    EXPECT_EQ(lastShown().text, "Applet Successfully Compiled");
    EXPECT_EQ(txtWorkingDir()->text(), work.path());
    // The chosen directory goes into the settings as well as into the text field.
    EXPECT_EQ(GetIniPath("File Locations", "Working Directory"), work.path());
    EXPECT_EQ(workFiles(), expectedFiles());
}

// Cancel copies nothing and does not create the missing directory. The user gets the names of the
// files and the directory they lie in instead, and the HTML still reaches the clipboard.
TEST_F(CompileTest, MissingWorkingDirectoryAnsweredCancelListsTheFiles) {
    txtWorkingDir()->setText(elsewhere("gone"));
    dialogs.answerMessage(MsgAnswer::Cancel);
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(lastShown().title, "Working Directory");
    for (const QString& name : expectedFiles())
        EXPECT_TRUE(lastShown().text.contains(name)) << name.toStdString();
    EXPECT_TRUE(lastShown().text.contains(dir.path()));
    EXPECT_TRUE(workFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(elsewhere("gone")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              appletHtml(frm->options->values(), "script1.scp"));
}

// Rejecting the chooser ends in the same list of files as Cancel, and the text field keeps the
// path that was typed.
TEST_F(CompileTest, CancelledChooserListsTheFiles) {
    txtWorkingDir()->setText(elsewhere("gone"));
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerModal([](QDialog&) { return int(QDialog::Rejected); });
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    EXPECT_EQ(lastShown().title, "Working Directory");
    EXPECT_TRUE(lastShown().text.contains("font.fnt"));
    EXPECT_EQ(txtWorkingDir()->text(), elsewhere("gone"));
}

TEST_F(CompileTest, FailedCopyIsReportedNotCalledSuccess) {
    // A directory standing at the target name makes the copy of font.fnt fail while the other
    // names stay writable. Permissions would not do, as they do not stop root.
    ASSERT_TRUE(QDir(work.path()).mkdir("font.fnt"));
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    EXPECT_NE(lastShown().text, "Applet Successfully Compiled");
    EXPECT_EQ(lastShown().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(lastShown().text.contains("font.fnt (could not be written)"));
    // One failed copy does not end the run: the script still arrives.
    EXPECT_TRUE(QFile::exists(AddPath(work.path(), "script1.scp")));
}

// Missing class files are reported together by their pattern, the font file by its own name. The
// script is still copied, as the only file.
TEST_F(CompileTest, MissingFilesAreNamed) {
    for (int i = 1; i <= 8; ++i)
        QFile::remove(programFile(QStringLiteral("Lumetta%1.class").arg(i)));
    QFile::remove(programFile("font.fnt"));
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    EXPECT_TRUE(lastShown().text.contains("class files (*.class)"));
    EXPECT_TRUE(lastShown().text.contains("font.fnt (not found in the program's directory)"));
    EXPECT_EQ(workFiles(), QStringList{"script1.scp"});
}

TEST_F(CompileTest, NoScriptFileIsNamed) {
    // With Save off, Compile writes no script, and no script file has been named so far, so there
    // is none to copy.
    frm->DisableSaveButton();
    dialogs.answerMessage(MsgAnswer::Ok);
    compile();
    EXPECT_TRUE(lastShown().text.contains("no script file"));
    EXPECT_FALSE(workFiles().contains("script1.scp"));
}

// A project naming as its script anything but a script of the program's
// directory opens as one whose script is missing, and Compile copies no file
// under that name.
TEST_F(CompileTest, ProjectNamingNoScriptOfTheProgramIsNotPublished) {
    writeFile("lumetta.ini", "[File Locations]\r\nDefault Browser=/usr/bin/secret\r\n");
    writeFile("script1.scp", scriptFileText(lines).toLatin1());
    ASSERT_TRUE(QDir(dir.path()).mkdir("a"));
    // Real scripts lie in the subdirectory and outside the program directory, so a refusal of
    // those paths cannot come from a file that is simply absent.
    writeFile("a/b.scp", scriptFileText(lines).toLatin1());
    const QString absolute = elsewhere("x.scp");
    QFile outsideScript(absolute);
    ASSERT_TRUE(outsideScript.open(QIODevice::WriteOnly));
    outsideScript.write(scriptFileText(lines).toLatin1());
    outsideScript.close();
    // The length 16 keeps the NUL inside the second name: 11 characters of script1.scp, the NUL
    // and 4 of "more". Without it the string would end at the NUL and name the valid script.
    const QString names[] = {"lumetta.ini",    QString::fromLatin1("script1.scp\0more", 16),
                             "script1.scp\t",  "../" + QDir(outside.path()).dirName() + "/x.scp",
                             absolute,         "a/b.scp",
                             "Lumetta1.class", "font.fnt"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        frm->DisableSaveButton();
        const QString project = elsewhere("hostile.led");
        ASSERT_TRUE(writeProjectFile(project, Project{name, frm->options->values()}));
        // Forgets the dialogs of the pass before, so that the count below covers this Open alone:
        // the file dialog and one message.
        dialogs.clear();
        dialogs.answerOpenFile(project);
        dialogs.answerMessage(MsgAnswer::Ok);
        frm->commands->tbarMain_ButtonClick(3);
        ASSERT_EQ(dialogs.shown().size(), 2) << lastShown().title.toStdString();
        EXPECT_EQ(lastShown().title, "Script File Missing");
        EXPECT_TRUE(script().lstscript.isEmpty());
        EXPECT_TRUE(globals().ScriptFile.isEmpty());

        dialogs.answerMessage(MsgAnswer::Ok);
        compile();
        EXPECT_EQ(lastShown().title, "Compile Applet");
        EXPECT_NE(lastShown().text, "Applet Successfully Compiled");
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  appletHtml(frm->options->values(), QString()));
        // Class files and the font are copied for their own sake, so they may appear even when the
        // project names one of them as its script.
        for (const QString& copied : workFiles())
            EXPECT_TRUE(copied == "font.fnt" || copied.endsWith(".class")) << copied.toStdString();
        // Emptied so that the next pass sees its own copies and not these.
        for (const QString& copied : workFiles())
            QFile::remove(AddPath(work.path(), copied));
    }
}

} // namespace
