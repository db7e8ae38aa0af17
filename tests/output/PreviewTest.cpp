/*
 * Drives the Preview button and checks the page it writes and how that page reaches the browser.
 * There are two roads: the browser link, tried first, and a started process, taken when the link
 * cannot be opened or "Disable DDE" is yes. The process is a shell script that records its
 * arguments in a file, and browserArguments() waits for that file. SetUp marks the script
 * modified, so a preview also writes a script file unless the test turns Save off.
 */
#include "OutputFixture.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/PreferencesTab.h"
#include "options/OptionsTab.h"
#include "output/AppletHtml.h"
#include "output/PreviewRoad.h"
#include "output/ProjectCommands.h"
#include "output/ScriptFile.h"
#include "script/ScriptEditor.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList lines = {"Show color=255,000,000 text=Hello", "Clear"};

// A script in place of the browser: it writes the arguments it was started
// with into a file beside itself.
class PreviewTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // The file name matters to the link tests: it is the first part of the topics they expect,
        // as in "mybrowser|WWW_OpenURL".
        browser = elsewhere("mybrowser");
        QFile f(browser);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The record is built under a .tmp name and then moved, so it appears complete or not at
        // all. Writing it in place would let browserArguments() read half of it. The first line is
        // the number of arguments.
        f.write("#!/bin/sh\n"
                "out=\"$0.args\"\n"
                "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                "mv \"$out.tmp\" \"$out\"\n");
        // Closed here so that the whole text is in the file before a preview runs it.
        f.close();
        // A newly created file is not executable, so the permission is added to those it already
        // has.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        txtBrowser()->setText(browser);
        setScript(lines);
        modify();
    }

    QLineEdit* txtBrowser() const { return frm->preferences->txtBrowser; }
    void preview() const { frm->commands->tbarMain_ButtonClick(2); }
    QString page() const { return frm->commands->preview->lastPage(); }

    // The browser's arguments, one a line after their count, once it has run.
    QByteArray browserArguments() const {
        const QString args = browser + ".args";
        // The browser is a separate process and finishes some time after preview() returns, hence
        // the wait of up to 10 seconds. The text returned on a timeout shows up in the failed
        // comparison.
        if (!QTest::qWaitFor([&] { return QFile::exists(args); }, 10000))
            return "<browser not started>";
        QFile f(args);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Waits for the browser to have run and clears its record for the next run.
    bool browserRan() const {
        const QByteArray args = browserArguments();
        // A record left in place would end the next wait at once with the arguments of this run.
        QFile::remove(browser + ".args");
        // The browser must have had exactly one argument, the page. This compares with the latest
        // page, so it has to be called before another preview.
        return args == "1\n" + page().toLocal8Bit() + "\n";
    }

    QString browser;
};

TEST_F(PreviewTest, WritesTheCentredPageAndStartsTheBrowserWithIt) {
    SetIniValue("General", "Disable DDE", "yes");
    preview();
    // The name is "led", six digits and ".htm".
    EXPECT_TRUE(QRegularExpression("^led\\d{6}\\.htm$").match(GetFileName(page())).hasMatch());
    EXPECT_EQ(GetDirectory(page()), dir.path());
    const QString html = appletHtml(frm->options->values(), globals().ScriptFile);
    EXPECT_EQ(readFile(GetFileName(page())), previewPageText(html).toLatin1());
    EXPECT_EQ(browserArguments(), "1\n" + page().toLocal8Bit() + "\n");
    // Asserted because the next lines use the task through its pointer.
    ASSERT_TRUE(globals().BrowserTask);
    EXPECT_EQ(globals().BrowserTask->program(), browser);
    EXPECT_EQ(globals().BrowserTask->arguments(), QStringList{page()});
    EXPECT_FALSE(HourglassIsOn());
}

TEST_F(PreviewTest, DisabledLinkInAnyLetterCaseStartsTheBrowser) {
    for (const char* value : {"yes", "YES", "Yes"}) {
        SetIniValue("General", "Disable DDE", value);
        // This link would accept the page if it were asked, so an empty topic list proves that the
        // setting kept the preview away from it.
        ScriptedBrowserLink link(ScriptedBrowserLink::Mode::Accept);
        setBrowserLink(&link);
        // Cleared so that the task of the pass before cannot satisfy the check below.
        globals().BrowserTask = nullptr;
        preview();
        EXPECT_TRUE(link.topics.isEmpty()) << value;
        EXPECT_TRUE(globals().BrowserTask) << value;
        EXPECT_TRUE(browserRan()) << value;
    }
}

TEST_F(PreviewTest, DeletesOlderPreviewPages) {
    SetIniValue("General", "Disable DDE", "yes");
    // The first two names have the form of a preview page and are deleted. The third also begins
    // with "led" but has no six digits after it, and stays.
    for (const char* name : {"led000000.htm", "led111111.htm", "ledger.htm"})
        writeFile(name, "old");
    preview();
    EXPECT_TRUE(browserRan());
    QStringList expected = {"ledger.htm", GetFileName(page())};
    expected.sort();
    EXPECT_EQ(programFiles("*.htm"), expected);
}

TEST_F(PreviewTest, BrowserThatTakesTheLinkOpensThePageAndComesToTheFront) {
    ScriptedBrowserLink link(ScriptedBrowserLink::Mode::Accept);
    setBrowserLink(&link);
    preview();
    // Two conversations, one to open the page and one to bring the browser forward. Both are
    // closed, hence the 2 below, and no process is started.
    EXPECT_EQ(link.topics, QStringList({"mybrowser|WWW_OpenURL", "mybrowser|WWW_Activate"}));
    EXPECT_EQ(link.items.value(0), page());
    EXPECT_EQ(link.closes, 2);
    EXPECT_FALSE(globals().BrowserTask);
    EXPECT_FALSE(HourglassIsOn());
}

// A refusal is final: there is no request to come to the front, and no process is started as there
// would be for a link that cannot be opened.
TEST_F(PreviewTest, BrowserThatRefusesThePageEndsThePreview) {
    ScriptedBrowserLink link(ScriptedBrowserLink::Mode::RefusePage);
    setBrowserLink(&link);
    preview();
    EXPECT_EQ(link.topics, QStringList{"mybrowser|WWW_OpenURL"});
    EXPECT_FALSE(globals().BrowserTask);
}

TEST_F(PreviewTest, LinkThatCannotBeOpenedStartsTheBrowser) {
    // None of these values turns the link off; "yess" shows that merely beginning with "yes" is
    // not enough.
    for (const char* disable : {"", "no", "yess"}) {
        SetIniValue("General", "Disable DDE", disable);
        ScriptedBrowserLink link(ScriptedBrowserLink::Mode::Fail);
        setBrowserLink(&link);
        globals().BrowserTask = nullptr;
        preview();
        EXPECT_EQ(link.topics, QStringList{"mybrowser|WWW_OpenURL"}) << disable;
        EXPECT_TRUE(globals().BrowserTask) << disable;
        EXPECT_TRUE(browserRan()) << disable;
    }
    // The platform's own link cannot be opened either.
    setBrowserLink(nullptr);
    preview();
    EXPECT_TRUE(browserRan());
}

TEST_F(PreviewTest, RefusesAnEmptyScript) {
    // A script holding just a blank line and Clear counts as empty too.
    for (const QStringList& script : {QStringList(), QStringList({"", "Clear"})}) {
        setScript(script);
        dialogs.answerMessage(MsgAnswer::Ok);
        preview();
        EXPECT_EQ(dialogs.shown().constLast().text,
                  "Please select some functions for Lumetta to perform!");
        EXPECT_EQ(dialogs.shown().constLast().title, "No Functions Specified");
    }
    // The refusal comes before anything is written, although Save is on and the script would
    // otherwise be saved first.
    EXPECT_TRUE(programFiles("*.htm").isEmpty());
    EXPECT_TRUE(programFiles("*.scp").isEmpty());
}

TEST_F(PreviewTest, MissingBrowserIsChosenFirst) {
    SetIniValue("General", "Disable DDE", "yes");
    txtBrowser()->clear();
    // The message comes first and the file dialog second, so the answers are queued in that order.
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerOpenFile(browser);
    preview();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, "Please select a browser location...");
    EXPECT_EQ(dialogs.shown()[0].title, "Missing Browser");
    const FileDialogRequest& request = dialogs.shown()[1].file;
    EXPECT_EQ(request.filter, "Program Files (*.exe)|*.exe| All Files (*.*)|*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "*.exe");
    EXPECT_EQ(txtBrowser()->text(), browser);
    // The chosen browser is stored in the settings as well as in the text field.
    EXPECT_EQ(GetIniPath("File Locations", "Default Browser"), browser);
    EXPECT_EQ(browserArguments(), "1\n" + page().toLocal8Bit() + "\n");
}

TEST_F(PreviewTest, BrowserThatIsGoneIsReplacedOrThePreviewCancelled) {
    SetIniValue("General", "Disable DDE", "yes");
    txtBrowser()->setText(elsewhere("gone"));
    // Cancel ends the preview before a page is written. The second half answers OK and goes on to
    // the file dialog.
    dialogs.answerMessage(MsgAnswer::Cancel);
    preview();
    EXPECT_EQ(dialogs.shown().constLast().text,
              "Browser Does Not Exist - Please Choose A New Browser");
    EXPECT_EQ(dialogs.shown().constLast().title, "Browser Missing");
    EXPECT_EQ(dialogs.shown().constLast().buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(programFiles("*.htm").isEmpty());

    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerOpenFile(browser);
    preview();
    EXPECT_EQ(txtBrowser()->text(), browser);
    EXPECT_EQ(browserArguments(), "1\n" + page().toLocal8Bit() + "\n");
}

TEST_F(PreviewTest, BrowserThatCannotStartIsReported) {
    SetIniValue("General", "Disable DDE", "yes");
    // Takes away the right to execute but leaves the file in place, so the browser counts as
    // present and fails when it is started. Without an execute bit not even root can run it.
    QFile::setPermissions(browser, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    dialogs.answerMessage(MsgAnswer::Ok);
    preview();
    EXPECT_EQ(dialogs.shown().constLast().title, "Browser Not Started");
    EXPECT_FALSE(globals().BrowserTask);
}

TEST_F(PreviewTest, ModifiedScriptIsWrittenBeforeThePage) {
    SetIniValue("General", "Disable DDE", "yes");
    preview();
    EXPECT_TRUE(browserRan());
    EXPECT_EQ(globals().ScriptFile, "script1.scp");
    EXPECT_EQ(readFile("script1.scp"), scriptFileText(lines).toLatin1());
    EXPECT_TRUE(readFile(GetFileName(page())).contains("VALUE=\"script1.scp\""));
    // The preview clears the mark when it has saved the script, so the next one has nothing to
    // write.
    EXPECT_FALSE(globals().ScriptModified);

    // Unchanged since: the same script file serves the next preview.
    preview();
    EXPECT_TRUE(browserRan());
    EXPECT_EQ(programFiles("*.scp"), QStringList{"script1.scp"});
}

TEST_F(PreviewTest, ScriptIsNotRewrittenWhileSaveIsOff) {
    SetIniValue("General", "Disable DDE", "yes");
    frm->DisableSaveButton();
    // No file of this name exists. The page takes the name over as it stands, and none is written.
    globals().ScriptFile = "script4.scp";
    preview();
    EXPECT_TRUE(browserRan());
    EXPECT_TRUE(programFiles("*.scp").isEmpty());
    EXPECT_TRUE(readFile(GetFileName(page())).contains("VALUE=\"script4.scp\""));
}

} // namespace

namespace {

TEST_F(PreviewTest, PageThatCannotBeWrittenIsReported) {
    SetIniValue("General", "Disable DDE", "yes");
    // With Save off no script is written first, so the page is what fails.
    frm->DisableSaveButton();
    // The window is already loaded, so moving the program directory to a path that does not exist
    // affects just what the preview writes.
    setProgramDirectory(AddPath(dir.path(), "gone"));
    dialogs.answerMessage(MsgAnswer::Ok);
    preview();
    EXPECT_EQ(dialogs.shown().constLast().title, "Preview Not Written");
    EXPECT_FALSE(globals().BrowserTask);
    // The failing path has to switch the hourglass off again as well.
    EXPECT_FALSE(HourglassIsOn());
}

} // namespace
