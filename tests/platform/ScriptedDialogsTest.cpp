/*
 * Runs the scripted dialog layer through its whole cycle: a test queues answers, asks for dialogs,
 * and gets each answer back at once while shown() keeps a record of what was asked. Answers have
 * to be queued before the request, and they are taken in queue order. The fixture collects
 * failures as strings, so a missing or mismatched answer can be examined along with the value the
 * call falls back to. The last test uses a layer without that handler, where such a request ends
 * the process.
 */
#include "platform/ScriptedDialogs.h"

#include "support/QtPrint.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// A scripted layer whose failures are collected instead of ending the run.
class Scripted : public ::testing::Test {
protected:
    // The handler returns normally, so the failing dialog call goes on and returns its fallback
    // value; the failure tests below depend on seeing both.
    void SetUp() override {
        dialogs.setFailureHandler([this](const QString& what) { failures.append(what); });
    }
    ScriptedDialogs dialogs;
    QStringList failures;
};

TEST_F(Scripted, AnswersInTheOrderQueued) {
    dialogs.answerMessage(MsgAnswer::Yes);
    dialogs.answerColour(0x123456);
    dialogs.answerOpenFile(QStringLiteral("/p/a.led"));
    // An empty optional is an answer in its own right: the save dialog returns it and no failure
    // is reported, unlike a dialog for which nothing was queued.
    dialogs.answerSaveFile(std::nullopt);
    dialogs.answerMessage(MsgAnswer::Cancel);

    EXPECT_EQ(dialogs.message("q", MsgButtons::YesNoCancel, MsgIcon::Question, "t"),
              MsgAnswer::Yes);
    EXPECT_EQ(dialogs.chooseColour(7), std::optional<ColourValue>(0x123456));
    EXPECT_EQ(dialogs.openFile({}), std::optional<QString>(QStringLiteral("/p/a.led")));
    EXPECT_EQ(dialogs.saveFile({}), std::nullopt);
    EXPECT_EQ(dialogs.message("r", MsgButtons::OkCancel, MsgIcon::None, "u"), MsgAnswer::Cancel);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Scripted, RecordsWhatEachDialogShowed) {
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerColour(std::nullopt);
    dialogs.answerSaveFile(QStringLiteral("/p/b.led"));
    dialogs.message("Applet Successfully Compiled", MsgButtons::Ok, MsgIcon::Information,
                    "Compile");
    dialogs.chooseColour(0x00FF00);
    // Each field gets a different value, so a record that mixed up two of them would not match.
    FileDialogRequest request;
    request.title = QStringLiteral("Save Project");
    request.filter = QStringLiteral("Lumetta Projects (*.led)|*.led");
    request.fileName = QStringLiteral("a.led");
    request.filterIndex = 2;
    request.flags = 4;
    request.initialDirectory = QStringLiteral("/p");
    dialogs.saveFile(request);

    ASSERT_EQ(dialogs.shown().size(), 3);
    const ScriptedDialogs::Shown& box = dialogs.shown()[0];
    EXPECT_EQ(box.kind, ScriptedDialogs::Kind::Message);
    EXPECT_EQ(box.text, "Applet Successfully Compiled");
    EXPECT_EQ(box.title, "Compile");
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);

    EXPECT_EQ(dialogs.shown()[1].kind, ScriptedDialogs::Kind::Colour);
    EXPECT_EQ(dialogs.shown()[1].initialColour, 0x00FF00);

    const ScriptedDialogs::Shown& save = dialogs.shown()[2];
    EXPECT_EQ(save.kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(save.title, "Save Project");
    EXPECT_EQ(save.file.filter, request.filter);
    EXPECT_EQ(save.file.fileName, "a.led");
    EXPECT_EQ(save.file.filterIndex, 2);
    EXPECT_EQ(save.file.flags, 4);
    EXPECT_EQ(save.file.initialDirectory, "/p");
}

TEST_F(Scripted, ModalWindowsArePlayedByTheTest) {
    QDialog window;
    window.setObjectName(QStringLiteral("frmOpenDir"));
    window.setWindowTitle(QStringLiteral("Select Working Directory"));
    QDialog* seen = nullptr;
    // The test's function runs in place of the modal loop and gets the very window passed to
    // execModal; its return value becomes the result. The record then holds the object name as
    // text and the window title as title.
    dialogs.answerModal([&seen](QDialog& d) {
        seen = &d;
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(dialogs.execModal(window), QDialog::Accepted);
    EXPECT_EQ(seen, &window);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, "frmOpenDir");
    EXPECT_EQ(dialogs.shown()[0].title, "Select Working Directory");
}

// Without an answer a message box falls back to Cancel if it has that button and to Ok if Ok is
// its sole button; the choosers return an empty optional and a modal window is rejected. The five
// requests are still recorded.
TEST_F(Scripted, ADialogWithNoAnswerFails) {
    EXPECT_EQ(dialogs.message("Save changes made?", MsgButtons::YesNoCancel, MsgIcon::Question,
                              "Save Changes?"),
              MsgAnswer::Cancel);
    EXPECT_EQ(dialogs.message("Done", MsgButtons::Ok, MsgIcon::None, "t"), MsgAnswer::Ok);
    EXPECT_EQ(dialogs.chooseColour(0), std::nullopt);
    EXPECT_EQ(dialogs.openFile({}), std::nullopt);
    QDialog window;
    EXPECT_EQ(dialogs.execModal(window), QDialog::Rejected);
    ASSERT_EQ(failures.size(), 5);
    EXPECT_TRUE(failures[0].contains("Save changes made?"));
    EXPECT_TRUE(failures[0].contains("Save Changes?"));
    EXPECT_EQ(dialogs.shown().size(), 5);
}

TEST_F(Scripted, ADialogOfAnotherKindFails) {
    dialogs.answerColour(0xFF);
    EXPECT_EQ(dialogs.message("Browser Missing?", MsgButtons::OkCancel, MsgIcon::Exclamation, "t"),
              MsgAnswer::Cancel);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Browser Missing?"));
    EXPECT_TRUE(failures[0].contains("colour dialog"));
    EXPECT_TRUE(dialogs.allAnswered()) << "the mismatched answer is used up";
}

TEST_F(Scripted, ClearForgetsAnswersAndRecords) {
    // Two answers for one message leave one unused, so clear() has both a pending answer and a
    // record to drop.
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.answerMessage(MsgAnswer::Ok);
    dialogs.message("a", MsgButtons::Ok, MsgIcon::None, "t");
    EXPECT_FALSE(dialogs.allAnswered());
    dialogs.clear();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ScriptedDialogsDefault, AnUnexpectedDialogEndsTheRun) {
    // The threadsafe style starts the test program afresh for the child process instead of merely
    // forking, which matters once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ScriptedDialogs d;
            d.message("nobody expected this", MsgButtons::Ok, MsgIcon::None, "t");
        },
        "nobody expected this");
}

} // namespace
