/*
 * Checks how help text is split into topics and how the main window asks for help. A
 * RecordingHelpViewer put in with setHelpViewer() notes the requests without showing anything.
 * Where none is put in, the program's own viewer answers, and the test looks at its window or its
 * message.
 */
#include "OutputFixture.h"

#include "core/Program.h"
#include "core/TextFile.h"
#include "output/ProjectCommands.h"
#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "script/ScriptEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Line ends become plain newlines, the blank line inside a topic stays and the one at its end
// goes: "first", "", "second", "" gives "first\n\nsecond". The spaces around " Two " are trimmed.
TEST(HelpFile, ReadsTopicsAfterTheSignature) {
    const auto topics = parseHelpFile("Lumetta Help File\r\n@One\r\nfirst\r\n\r\nsecond\r\n\r\n"
                                      "@ Two \r\nthird\r\n");
    ASSERT_TRUE(topics);
    ASSERT_EQ(topics->size(), 2);
    EXPECT_EQ(topics->at(0), (HelpTopic{"One", "first\n\nsecond"}));
    EXPECT_EQ(topics->at(1), (HelpTopic{"Two", "third"}));
}

// Refused are an empty text, a signature without a topic, a topic without the signature, and a
// settings file.
TEST(HelpFile, RefusesTextThatIsNoHelpFile) {
    for (const char* text : {"", "Lumetta Help File\r\nno topic here\r\n", "@Topic\r\ntext\r\n",
                             "[General]\r\nDisable DDE=yes\r\n"})
        EXPECT_FALSE(parseHelpFile(QString::fromLatin1(text))) << text;
}

TEST(HelpFile, TheBuiltHelpFileReadsBack) {
    QString text;
    ASSERT_EQ(readTextFile(LUMETTA_BUILT_HELP_FILE, text), ReadResult::Ok);
    EXPECT_TRUE(text.contains("\r\n"));
    // Once the CRLF pairs are taken out, a newline still left would be a bare one. The removal
    // works on a copy, as the text is parsed afterwards.
    EXPECT_FALSE(QString(text).remove("\r\n").contains(u'\n'));
    const auto topics = parseHelpFile(text);
    ASSERT_TRUE(topics);
    EXPECT_GE(topics->size(), 5);
}

class RecordingHelpViewer : public HelpViewer {
public:
    void showHelp(const QString& helpFile, QWidget* owner) override {
        files.append(helpFile);
        owners.append(owner);
    }
    // Entries at the same index in the two lists belong to the same request.
    QStringList files;
    QList<QWidget*> owners;
};

class HelpTest : public OutputTest {
protected:
    void TearDown() override {
        // The recording viewers are locals of the tests, so the pointer is reset before the window
        // is destroyed.
        setHelpViewer(nullptr);
        OutputTest::TearDown();
    }
    // Hidden windows are passed over, so null means that no help window is on screen.
    QWidget* helpWindow() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmHelp" && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(HelpTest, F1InTheMainWindowOpensTheHelpFile) {
    RecordingHelpViewer viewer;
    setHelpViewer(&viewer);
    // One key press goes to a child widget and one to the window itself; exactly one request may
    // come from each.
    QTest::keyClick(script().txtDisplay, Qt::Key_F1);
    QTest::keyClick(frm.get(), Qt::Key_F1);
    EXPECT_EQ(viewer.files, QStringList({globals().HelpFile, globals().HelpFile}));
    EXPECT_EQ(viewer.owners.value(0), frm.get());
}

TEST_F(HelpTest, OtherKeysAndOtherWindowsAreLeftAlone) {
    RecordingHelpViewer viewer;
    setHelpViewer(&viewer);
    QTest::keyClick(script().txtDisplay, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(script().txtDisplay, Qt::Key_F2);
    // A widget outside the main window, whose F1 must not open the help.
    QLineEdit elsewhere;
    QTest::keyClick(&elsewhere, Qt::Key_F1);
    EXPECT_TRUE(viewer.files.isEmpty());
}

TEST_F(HelpTest, HelpButtonSendsF1) {
    RecordingHelpViewer viewer;
    setHelpViewer(&viewer);
    frm->commands->tbarMain_ButtonClick(6);
    EXPECT_EQ(viewer.files, QStringList{globals().HelpFile});
}

TEST_F(HelpTest, MissingHelpFileIsSaidClearly) {
    // No help file has been written and no recording viewer is set, so the program's own viewer
    // has to report the gap.
    dialogs.answerMessage(MsgAnswer::Ok);
    frm->commands->tbarMain_ButtonClick(6);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, "Help File Missing");
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(globals().HelpFile));
    EXPECT_EQ(helpWindow(), nullptr);
}

TEST_F(HelpTest, ViewerShowsTheTopicsOfTheHelpFile) {
    writeFile("lumetta.hlp", "Lumetta Help File\r\n@Toolbar\r\nNew starts a sign.\r\n@Files\r\n"
                             "font.fnt\r\n");
    frm->commands->tbarMain_ButtonClick(6);
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Lumetta Help");
    auto* topics = window->findChild<QListWidget*>("lstTopics");
    auto* text = window->findChild<QPlainTextEdit*>("txtTopic");
    ASSERT_TRUE(topics && text);
    ASSERT_EQ(topics->count(), 2);
    // The first topic is shown on opening, before a row is chosen.
    EXPECT_EQ(text->toPlainText(), "New starts a sign.");
    topics->setCurrentRow(1);
    EXPECT_EQ(text->toPlainText(), "font.fnt");
    // Left open, this window could be found by helpWindow() in a later test that expects none.
    window->close();
}

} // namespace
