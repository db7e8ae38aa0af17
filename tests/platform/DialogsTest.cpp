/*
 * Checks message, colour and file dialogs at two levels. MsgBox and CommonDialog run against the
 * dialogs object, where answers are queued before a call and the requests can be read back from
 * shown(). QtDialogs opens real Qt dialogs, which withModal works from a timer while the call
 * blocks. The first level covers decoded styles and properties that last between uses; the second
 * covers pressed buttons, plain text and the byte order of colours.
 */
#include "platform/Dialogs.h"
#include "platform/CommonDialog.h"
#include "platform/QtDialogs.h"

#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

struct StyleCase {
    int style;
    MsgButtons buttons;
    MsgIcon icon;
};

class MsgBoxStyles : public TestProgram {};

TEST_F(MsgBoxStyles, DecodeButtonsAndIcon) {
    // A style is a button choice plus an icon choice: 32 + 3 gives YesNoCancel with Question. 48
    // is an icon of its own, not 16 and 32 together, so the icon part cannot be tested bit by bit.
    // The button values 2 and 5 fall back to Ok.
    const StyleCase cases[] = {
        {0, MsgButtons::Ok, MsgIcon::None},
        {1, MsgButtons::OkCancel, MsgIcon::None},
        {3, MsgButtons::YesNoCancel, MsgIcon::None},
        {4, MsgButtons::YesNo, MsgIcon::None},
        {16, MsgButtons::Ok, MsgIcon::Critical},
        {32 + 3, MsgButtons::YesNoCancel, MsgIcon::Question},
        {48, MsgButtons::Ok, MsgIcon::Exclamation},
        {48 + 1, MsgButtons::OkCancel, MsgIcon::Exclamation},
        {64, MsgButtons::Ok, MsgIcon::Information},
        {64 + 4, MsgButtons::YesNo, MsgIcon::Information},
        {2, MsgButtons::Ok, MsgIcon::None},
        {5, MsgButtons::Ok, MsgIcon::None},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        // Requests pile up in shown(), so it is emptied for each case and index 0 is that case's
        // own box. The answer must be queued before MsgBox asks for it.
        dialogs.clear();
        dialogs.answerMessage(MsgAnswer::Ok);
        EXPECT_EQ(MsgBox("text", c.style, "title"), MsgAnswer::Ok);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].buttons, c.buttons);
        EXPECT_EQ(dialogs.shown()[0].icon, c.icon);
        EXPECT_EQ(dialogs.shown()[0].text, "text");
        EXPECT_EQ(dialogs.shown()[0].title, "title");
    }
}

class CommonDialogUse : public TestProgram {
protected:
    CommonDialog cmDlg;
};

TEST_F(CommonDialogUse, ColourDialogOpensOnTheLastConfirmedColour) {
    cmDlg.CancelError = true;
    // Flag 1 makes the dialog open on Color; without it the dialog opens on black, as the next
    // test shows.
    cmDlg.Flags = 1;
    // The answers are used in the order queued: a colour, a cancel given as nullopt, and another
    // colour.
    dialogs.answerColour(0x123456);
    dialogs.answerColour(std::nullopt);
    dialogs.answerColour(0x00FF00);

    EXPECT_TRUE(cmDlg.ShowColor());
    EXPECT_EQ(cmDlg.Color, 0x123456);
    EXPECT_FALSE(cmDlg.ShowColor()); // a cancel leaves Color alone
    EXPECT_EQ(cmDlg.Color, 0x123456);
    EXPECT_TRUE(cmDlg.ShowColor());

    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].initialColour, 0) << "black before the first use";
    EXPECT_EQ(dialogs.shown()[1].initialColour, 0x123456);
    EXPECT_EQ(dialogs.shown()[2].initialColour, 0x123456);
    EXPECT_EQ(cmDlg.Color, 0x00FF00);
}

TEST_F(CommonDialogUse, WithoutFlagOneTheColourDialogOpensOnBlack) {
    cmDlg.Color = 0x123456;
    cmDlg.Flags = 0;
    dialogs.answerColour(0x0000FF);
    EXPECT_TRUE(cmDlg.ShowColor());
    EXPECT_EQ(dialogs.shown()[0].initialColour, 0);
    EXPECT_EQ(cmDlg.Color, 0x0000FF);
}

TEST_F(CommonDialogUse, FilePropertiesStayAsThePreviousUseLeftThem) {
    cmDlg.CancelError = true;
    cmDlg.Filter = QStringLiteral("Program Files (*.exe)|*.exe| All Files (*.*)|*.*");
    cmDlg.FilterIndex = 1;
    cmDlg.Flags = 4;
    cmDlg.FileName = QStringLiteral("*.exe");
    cmDlg.InitDir = QStringLiteral("/usr/bin");
    cmDlg.DialogTitle = QStringLiteral("Choose Browser");
    // One CommonDialog serves both opening and saving, so the path confirmed here becomes the file
    // name the save dialog starts with. The two cancels after it change nothing.
    dialogs.answerOpenFile(QStringLiteral("/usr/bin/browser"));
    dialogs.answerSaveFile(std::nullopt);
    dialogs.answerOpenFile(std::nullopt);

    EXPECT_TRUE(cmDlg.ShowOpen());
    EXPECT_EQ(cmDlg.FileName, "/usr/bin/browser");
    EXPECT_FALSE(cmDlg.ShowSave()); // sets nothing new
    EXPECT_EQ(cmDlg.FileName, "/usr/bin/browser");
    cmDlg.DialogTitle = QStringLiteral("Open Project");
    EXPECT_FALSE(cmDlg.ShowOpen());

    ASSERT_EQ(dialogs.shown().size(), 3);
    const FileDialogRequest& first = dialogs.shown()[0].file;
    EXPECT_EQ(first.filter, cmDlg.Filter);
    EXPECT_EQ(first.filterIndex, 1);
    EXPECT_EQ(first.flags, 4);
    EXPECT_EQ(first.fileName, "*.exe");
    EXPECT_EQ(first.initialDirectory, "/usr/bin");
    EXPECT_EQ(first.title, "Choose Browser");
    const FileDialogRequest& second = dialogs.shown()[1].file;
    EXPECT_EQ(second.filter, cmDlg.Filter);
    EXPECT_EQ(second.fileName, "/usr/bin/browser");
    EXPECT_EQ(second.title, "Choose Browser");
    EXPECT_EQ(dialogs.shown()[2].file.title, "Open Project");
    EXPECT_EQ(dialogs.shown()[2].file.initialDirectory, "/usr/bin");
}

TEST(QtNameFilters, ConvertsTheProgramsFilterStrings) {
    // The string alternates labels and patterns, split at the bar. A pair becomes one Qt filter:
    // the space before a label goes, semicolons turn into spaces, and *.* becomes *. A pattern
    // already in the label's brackets is not repeated, and a bar at the end adds no pair.
    const std::pair<const char*, QStringList> cases[] = {
        {"Program Files (*.exe)|*.exe| All Files (*.*)|*.*",
         {"Program Files (*.exe)", "All Files (*)"}},
        {"Lumetta Projects|*.led", {"Lumetta Projects (*.led)"}},
        {"Pictures (*.bmp;*.gif)|*.bmp;*.gif", {"Pictures (*.bmp *.gif)"}},
        {"Text|*.txt|", {"Text (*.txt)"}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(qtNameFilters(QString::fromLatin1(filter)), expected);
    }
}

// Runs user once the modal widget of type T shows, while call() runs.
template <typename T, typename Result>
Result withModal(const std::function<Result()>& call, const std::function<void(T&)>& user) {
    // call() blocks in the dialog's own event loop, which is what lets this timer fire. The timer
    // is local, so its connection, which holds references to user and deadline, ends with the
    // function.
    QTimer poll;
    const QDeadlineTimer deadline(10000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before user runs, since user may process events and another timeout would
            // then work the same dialog twice.
            poll.stop();
            user(*w);
        } else if (deadline.hasExpired()) {
            poll.stop();
            ADD_FAILURE() << "the dialog did not show";
            // Closing whatever modal widget is open lets call() return, so a wrong dialog fails
            // the test after ten seconds instead of hanging it.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        }
    });
    poll.start(10);
    return call();
}

struct QtMessageCase {
    MsgButtons buttons;
    QMessageBox::StandardButton press;
    MsgAnswer expected;
};

TEST(QtMessageBox, ReturnsThePressedButtonAndShowsPlainText) {
    const QtMessageCase cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgAnswer::No},
        {MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No},
    };
    QtDialogs qt;
    for (const QtMessageCase& c : cases) {
        SCOPED_TRACE(int(c.press));
        // Taken as rich text, the tags would vanish from the box; they must show as typed.
        const QString text = QStringLiteral("<b>put the file in</b> /a<b>/");
        const MsgAnswer answer = withModal<QMessageBox, MsgAnswer>(
            [&] { return qt.message(text, c.buttons, MsgIcon::Exclamation, "Title"); },
            [&](QMessageBox& box) {
                EXPECT_EQ(box.text(), text);
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                EXPECT_EQ(box.windowTitle(), "Title");
                EXPECT_EQ(box.icon(), QMessageBox::Warning);
                ASSERT_NE(box.button(c.press), nullptr);
                box.button(c.press)->click();
            });
        EXPECT_EQ(answer, c.expected);
    }
}

TEST(QtColourDialog, OpensOnTheInitialColourAndSwapsBytes) {
    QtDialogs qt;
    const auto chosen = withModal<QColorDialog, std::optional<ColourValue>>(
        [&] { return qt.chooseColour(0x123456); },
        [](QColorDialog& d) {
            // Red is in the lowest byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12. On the
            // way back, 0xAA, 0xBB and 0xCC give 0xCCBBAA.
            EXPECT_EQ(d.currentColor(), QColor(0x56, 0x34, 0x12));
            d.setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
            d.accept();
        });
    EXPECT_EQ(chosen, std::optional<ColourValue>(0xCCBBAA));

    const auto cancelled = withModal<QColorDialog, std::optional<ColourValue>>(
        [&] { return qt.chooseColour(0); }, [](QColorDialog& d) { d.reject(); });
    EXPECT_EQ(cancelled, std::nullopt);
}

} // namespace
