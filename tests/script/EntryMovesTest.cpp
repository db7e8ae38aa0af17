/*
 * Drives the script list with clicks, focus changes and direct handler calls, and checks that the
 * script lines, the rows of the list view, the row number box and the modified state stay in step.
 * A typical test loads lines, clicks a row to make it current and marked, then presses a move
 * button or double clicks. Rows count from 1, while the string list and the model behind the view
 * count from 0. Keyboard focus is shared state: it decides which of two overlapping button pairs
 * lies in front, and the number box is blanked when the list loses it. The last tests separate a
 * real change of focus from a mere change of active window.
 */
#include "EditorFixture.h"

#include "core/Program.h"
#include "script/EntryMoves.h"

#include <QMenu>

namespace {

// The editor with a script as Open leaves it: rows rebuilt from the lines,
// nothing modified.
class MoveTest : public EditorTest {
protected:
    // The order matters: clearScript empties the lines too, so it must come before the assignment,
    // and the rebuild reads the lines, so it must come last. Without the rebuild the view would
    // still show the rows of an earlier load, which matters to the tests that load again in a
    // loop.
    void load(const QStringList& lines) {
        ed->clearScript();
        ed->lstscript = lines;
        ed->RebuildScriptView();
    }
    // Lines "Show ... text=R1" .. "text=Rn".
    void loadNumbered(int n) {
        QStringList lines;
        // Counting from 1 makes the number in the text equal to the row the line starts in, so
        // "R8" found in the last line tells that the entry of row 8 was moved there.
        for (int k = 1; k <= n; ++k)
            lines << QStringLiteral("Show color=000,000,000 text=R%1").arg(k);
        load(lines);
    }
    void clickButton(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // The click of the first press, then the double click.
    void doubleClickRow(int row) {
        clickRow(row);
        ListView* list = ed->lvwScript;
        // The model counts from 0, so row 2 is asked for as index 1.
        const QRect r = list->visualRect(list->model()->index(row - 1, 0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Which pair of move buttons is in front, seen where they overlap.
    QWidget* frontAtUpButton() const {
        // childAt gives the topmost visible child at a point of the page. The point is the centre
        // of btnScriptUp, where btnGreenUP lies as well, so the answer tells which of the two was
        // raised last.
        QWidget* page = frm->mainPage;
        return page->childAt(ed->btnScriptUp->geometry().center());
    }
};

// The step is at 9, not at 10: 8 still gets its blank and 9, though also one digit, does not. The
// table holds both sides of that edge.
TEST(RowNumberText, OneBlankBeforeTheRowsBelowNine) {
    const std::pair<int, QString> cases[] = {
        {1, " 1"}, {8, " 8"}, {9, "9"}, {10, "10"}, {123, "123"}};
    for (const auto& [row, text] : cases)
        EXPECT_EQ(EntryMoves::rowNumberText(row), text) << row;
}

TEST_F(MoveTest, MovesAtTheEndsChangeNothing) {
    struct Case {
        int rows, row;
        bool up;
        QString index;
    };
    // The first row cannot go up and the last cannot go down; a single row is both at once, so it
    // is tried in both directions.
    const Case cases[] = {
        {3, 1, true, " 1"}, {3, 3, false, " 3"}, {1, 1, true, " 1"}, {1, 1, false, " 1"}};
    for (const Case& c : cases) {
        loadNumbered(c.rows);
        const QStringList before = ed->lstscript;
        const QStringList texts = rowTexts();
        clickRow(c.row);
        clickButton(c.up ? ed->btnGreenUP : ed->btnGreenDown);
        EXPECT_EQ(ed->lstscript, before) << c.row;
        EXPECT_EQ(rowTexts(), texts);
        // Pressing the button takes the focus from the list, which blanks the number box. Finding
        // the number there again shows that a press at the end still writes it, although nothing
        // moved.
        EXPECT_EQ(ed->txtIndex->text(), c.index);
        EXPECT_FALSE(saveEnabled());
        EXPECT_FALSE(globals().ScriptModified);
    }
}

TEST_F(MoveTest, UpFromRowTwoMakesItRowOneSelectedWithTheFocus) {
    load({"ScrollUp delay=50 frontGap=5 endGap=5 color=255,000,000 text=Hi",
          "Show color=000,255,000 text=Yo", "Clear"});
    clickRow(2);
    EXPECT_EQ(ed->txtIndex->text(), " 2");
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    clickButton(ed->btnGreenUP);

    // Two neighbouring lines change places and the third stays. The rows are checked separately
    // below, since lines and rows are kept apart and a move has to change both.
    EXPECT_EQ(
        ed->lstscript,
        QStringList({"Show color=000,255,000 text=Yo",
                     "ScrollUp delay=50 frontGap=5 endGap=5 color=255,000,000 text=Hi", "Clear"}));
    EXPECT_EQ(rowTexts().first(), "\"Yo\"");
    // The tag is the colour as one number with red in the lowest byte: 000,255,000 gives 255 * 256
    // = 65280.
    EXPECT_EQ(ed->lvwScript->itemTag(1), "65280");
    EXPECT_EQ(ed->lvwScript->itemIcon(1), 10);
    EXPECT_EQ(ed->currentItem(), 1);
    EXPECT_TRUE(ed->lvwScript->isRowSelected(1));
    EXPECT_EQ(ed->txtIndex->text(), " 1");
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(frm->tbarMain->isButtonEnabled(2));
    EXPECT_TRUE(frm->tbarMain->isButtonEnabled(5));
    EXPECT_TRUE(globals().ScriptModified);
    // The press gave the focus to the button, so the move has to hand it back to the list. That
    // also keeps the green pair in front for the next press and leaves "lvwScript" in the Tag.
    EXPECT_TRUE(ed->lvwScript->hasFocus());
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    EXPECT_EQ(ed->btnColour->Tag, "lvwScript");
    EXPECT_EQ(ed->CurrentFunction, 10);

    // Repeated presses keep moving the same entry.
    clickButton(ed->btnGreenDown);
    // The entry is in row 1 after the move up, so two presses down take it through row 2 to row 3,
    // the last. This works only if each move makes the entry's new row current and marked.
    clickButton(ed->btnGreenDown);
    EXPECT_EQ(ed->lstscript.last(), "Show color=000,255,000 text=Yo");
    EXPECT_EQ(ed->txtIndex->text(), " 3");
}

TEST_F(MoveTest, RowNumberLosesItsBlankFromNine) {
    // Ten rows leave room for two moves from row 8, so the number box goes from a padded number to
    // "9" and then "10".
    loadNumbered(10);
    clickRow(8);
    clickButton(ed->btnGreenDown);
    EXPECT_EQ(ed->txtIndex->text(), "9");
    clickButton(ed->btnGreenDown);
    EXPECT_EQ(ed->txtIndex->text(), "10");
    EXPECT_EQ(ed->lstscript.last(), "Show color=000,000,000 text=R8");
}

TEST_F(MoveTest, MovedRowsTakeTheAddedEntryTexts) {
    // Rebuilt rows read "(Clear The LED)" and take the colour of the row before.
    load({"Show color=255,000,000 text=A", "Clear", "Pause delay=1500"});
    ASSERT_EQ(ed->lvwScript->itemTag(2), "255");
    clickRow(2);
    clickButton(ed->btnGreenUP);
    EXPECT_EQ(ed->lvwScript->itemText(1), "(Clear the LED)");
    // The moved row is made from its own line. "Clear" carries no colour, so the 255 it had taken
    // from the row before gives way to 0.
    EXPECT_EQ(ed->lvwScript->itemTag(1), "0");
    EXPECT_EQ(ed->CurrentFunction, 11);

    // The lines now stand as Clear, Show, Pause, so Pause is still in row 3 and moves up past the
    // red Show entry. Its 1500 milliseconds read as 1.500 seconds.
    clickRow(3);
    clickButton(ed->btnGreenUP);
    EXPECT_EQ(ed->lvwScript->itemText(2), "(Delay for 1.500 seconds)");
    EXPECT_EQ(ed->lvwScript->itemTag(2), "0");
    EXPECT_EQ(ed->lstscript,
              QStringList({"Clear", "Pause delay=1500", "Show color=255,000,000 text=A"}));
}

TEST_F(MoveTest, CurrentItemNotMarkedSelectedDoesNotMove) {
    loadNumbered(3);
    clickRow(2);
    // A click with Ctrl on a marked row takes the mark off but leaves the row current. Moves need
    // both states, and the asserts make sure that they really differ before the buttons are
    // pressed.
    clickRow(2, Qt::ControlModifier);
    ASSERT_EQ(ed->currentItem(), 2);
    ASSERT_FALSE(ed->lvwScript->isRowSelected(2));
    const QStringList before = ed->lstscript;
    clickButton(ed->btnGreenUP);
    clickButton(ed->btnGreenDown);
    EXPECT_EQ(ed->lstscript, before);
    EXPECT_FALSE(saveEnabled());
    // The list lost the focus to the button, and no move wrote a row number.
    EXPECT_EQ(ed->txtIndex->text(), " ");
}

TEST_F(MoveTest, EmptyListMovesNothing) {
    // A text that no handler would write, so a row number or a blank put here by mistake would
    // show. The handlers are called directly, because a click on a button would change the focus
    // and with it the box.
    ed->txtIndex->setText("x");
    ed->moves->btnGreenUP_Click();
    ed->moves->btnGreenDown_Click();
    ed->moves->lvwScript_Click();
    ed->moves->lvwScript_DblClick();
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_EQ(ed->txtIndex->text(), "x");
    EXPECT_FALSE(saveEnabled());
}

TEST_F(MoveTest, LineOfAnUnknownFunctionMovesAsItIs) {
    load({"Show color=000,000,255 text=A", "Blink fast"});
    // The text is taken as the rebuild made it, so the test asks only that the move carries it
    // along unchanged. A line whose first word names no function must be neither dropped nor
    // rewritten.
    const QString text = ed->lvwScript->itemText(2);
    clickRow(2);
    clickButton(ed->btnGreenUP);
    EXPECT_EQ(ed->lstscript, QStringList({"Blink fast", "Show color=000,000,255 text=A"}));
    EXPECT_EQ(ed->lvwScript->count(), 2);
    EXPECT_EQ(ed->lvwScript->itemText(1), text);
    EXPECT_EQ(ed->currentItem(), 1);
}

TEST_F(MoveTest, ClickShowsTheSelectedEntrysColourAndRow) {
    load({"Show color=255,000,000 text=A", "Show color=000,255,000 text=B"});
    // 77 is the colour of neither entry, so reading 65280 afterwards proves that the click wrote
    // it.
    ed->btnColour->setColor(77);
    clickRow(2);
    EXPECT_EQ(ed->btnColour->color(), 65280);
    EXPECT_EQ(ed->txtIndex->text(), " 2");

    clickRow(1);
    EXPECT_EQ(ed->btnColour->color(), 255);

    // Row 1 current but no longer marked: its colour is not taken.
    ed->btnColour->setColor(77);
    // The row number needs only a current row, while the colour also needs the row to be marked.
    // That is why the box still reads " 1" here but the button keeps 77.
    clickRow(1, Qt::ControlModifier);
    ASSERT_EQ(ed->currentItem(), 1);
    ASSERT_FALSE(ed->lvwScript->isRowSelected(1));
    EXPECT_EQ(ed->btnColour->color(), 77);
    EXPECT_EQ(ed->txtIndex->text(), " 1");
}

TEST_F(MoveTest, DoubleClickTakesTheEntryBackIntoThePanel) {
    struct Case {
        QString line, display, delay, start, end;
        ColourValue colour;
    };
    // Pause and Clear put back the defaults 50, 5, 5 and colour 0; the 1500 of the Pause line is
    // not taken over. Show with a picture gives a delay of 0, Show with an empty text gives the
    // defaults again. A scroll line without gaps reads 5 and 5, one that names them gives its own
    // 3 and 9.
    const Case cases[] = {
        {"Pause delay=1500", "", "50", "5", "5", 0},
        {"Clear", "", "50", "5", "5", 0},
        {"Show color=000,255,000 picture=Smile", "[Picture] Smile", "0", "5", "5", 65280},
        {"Show color=000,000,000 text=", "", "50", "5", "5", 0},
        {"ScrollUp delay=70 color=255,000,000 text=Hi", "Hi", "70", "5", "5", 255},
        {"ScrollLeft delay=20 frontGap=3 endGap=9 color=000,000,255 text=Yo", "Yo", "20", "3", "9",
         255 * 65536},
    };
    for (const Case& c : cases) {
        // The entry stands between two others, so its removal leaves a following line that moves
        // up into row 2. That is the row the number box names afterwards.
        load({"Clear", c.line, "Clear"});
        // Display, delay and colour start from values that no case expects, so a field the double
        // click failed to write would be noticed.
        ed->txtDisplay->setText("typed");
        ed->txtDelay->setText("1");
        ed->btnColour->setColor(77);
        doubleClickRow(2);
        EXPECT_EQ(ed->txtDisplay->text(), c.display) << c.line.toStdString();
        EXPECT_EQ(ed->txtDelay->text(), c.delay) << c.line.toStdString();
        EXPECT_EQ(ed->txtStartSpace->text(), c.start) << c.line.toStdString();
        EXPECT_EQ(ed->txtEndSpace->text(), c.end) << c.line.toStdString();
        EXPECT_EQ(ed->btnColour->color(), c.colour) << c.line.toStdString();
        EXPECT_EQ(ed->lstscript, QStringList({"Clear", "Clear"}));
        EXPECT_EQ(ed->lvwScript->count(), 2);
        EXPECT_EQ(ed->txtIndex->text(), " 2");
        // Unlike a move, taking an entry back into the panel leaves the save button and the
        // modified flag as they were, though a line is gone.
        EXPECT_FALSE(saveEnabled());
        EXPECT_FALSE(globals().ScriptModified);
    }
}

TEST_F(MoveTest, DoubleClickLeavesTheFunctionAndTakesAnUnmarkedCurrentItem) {
    load({"Show color=000,000,000 text=A", "ScrollDown delay=5 color=000,000,000 text=B"});
    // The entry in row 1 is a Show, whose code is 10. Keeping 9 proves that the double click does
    // not set the function from the line, as a move does.
    ed->CurrentFunction = 9;
    clickRow(1);
    clickRow(1, Qt::ControlModifier);
    // Called directly, since the clicks of a real double click would mark the row again. The
    // handler is content with a current row.
    ed->moves->lvwScript_DblClick();
    EXPECT_EQ(ed->txtDisplay->text(), "A");
    EXPECT_EQ(ed->lstscript, QStringList({"ScrollDown delay=5 color=000,000,000 text=B"}));
    EXPECT_EQ(ed->CurrentFunction, 9);
}

TEST_F(MoveTest, FocusBringsThePairsToTheFront) {
    loadNumbered(2);
    EXPECT_EQ(frontAtUpButton(), ed->btnScriptUp);
    clickRow(1);
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    EXPECT_EQ(ed->txtIndex->text(), " 1");

    ed->txtDisplay->setFocus();
    EXPECT_EQ(frontAtUpButton(), ed->btnScriptUp);
    EXPECT_EQ(ed->txtIndex->text(), " ");

    // Focus on a green button counts like focus on the list for the pair in front; otherwise the
    // buttons would drop behind the others while being used.
    ed->btnGreenDown->setFocus();
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    ed->txtDisplay->setFocus();
    EXPECT_EQ(frontAtUpButton(), ed->btnScriptUp);
}

// Opening the popup menu over the list does not take the focus from it: the
// row number and the green pair stay.
TEST_F(MoveTest, PopupMenuLeavesTheListItsFocus) {
    loadNumbered(3);
    clickRow(2);
    ASSERT_EQ(ed->txtIndex->text(), " 2");
    ASSERT_EQ(frontAtUpButton(), ed->btnGreenUP);
    // A planted value: the list's focus handler would overwrite it with "lvwScript", so finding it
    // unchanged at the end proves that the handler did not run.
    ed->btnColour->Tag = QStringLiteral("txtDisplay");

    ListView* list = ed->lvwScript;
    const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
    // The press returns with the menu still open, so the state can be checked while it is up and
    // again after it has closed.
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(frm->mnuMain->isVisible());
    EXPECT_EQ(ed->txtIndex->text(), " 2");
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);

    frm->mnuMain->hide();
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(ed->txtIndex->text(), " 2");
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
}

// Another window taking over, a dialog or another program, leaves the list
// the focus of the main window: no change of focus either.
TEST_F(MoveTest, AnotherWindowLeavesTheListItsFocus) {
    loadNumbered(3);
    clickRow(2);
    ASSERT_EQ(ed->txtIndex->text(), " 2");
    ed->btnColour->Tag = QStringLiteral("txtDisplay");

    // Sent straight to the list with the reason Qt uses when a window gains or loses activity. The
    // list remains the focus widget of its window throughout, so its handlers must leave the
    // number box, the button pair and the Tag alone.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(ed->lvwScript, &out);
    EXPECT_EQ(ed->txtIndex->text(), " 2");
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(ed->lvwScript, &in);
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
}

// Another window takes over while the text box has the focus; the click on a
// row that brings the main window back gives the list the focus for real.
class WindowChangeTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        // It has no parent, so it is a window of its own and can take the activity from the main
        // window.
        other = std::make_unique<QWidget>();
        other->resize(100, 100);
    }
    void TearDown() override {
        other.reset();
        MoveTest::TearDown();
    }
    // Activation is a request to the window system and takes effect later. The result is false if
    // the window is not active within the wait, so callers assert it before relying on focus.
    bool activate(QWidget& window) {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    std::unique_ptr<QWidget> other;
};

TEST_F(WindowChangeTest, FocusMovedToTheListWhileAwayRunsItsGotFocus) {
    loadNumbered(3);
    ASSERT_TRUE(activate(*frm));
    ed->txtDisplay->setFocus();
    ASSERT_EQ(ed->btnColour->Tag, "txtDisplay");
    ASSERT_TRUE(activate(*other));

    // In an inactive window this only notes which widget is to have the focus; the focus event
    // comes when the window is active again. The list must then see that the focus was elsewhere
    // before, and run its handler.
    ed->lvwScript->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(activate(*frm));
    ASSERT_TRUE(ed->lvwScript->hasFocus());
    EXPECT_EQ(ed->btnColour->Tag, "lvwScript");
    EXPECT_EQ(frontAtUpButton(), ed->btnGreenUP);
}

TEST_F(WindowChangeTest, FocusMovedFromTheListWhileAwayRunsItsLostFocus) {
    loadNumbered(3);
    ASSERT_TRUE(activate(*frm));
    clickRow(2);
    ASSERT_TRUE(ed->lvwScript->hasFocus());
    ASSERT_EQ(ed->txtIndex->text(), " 2");
    ASSERT_TRUE(activate(*other));
    // Losing the active window alone does not blank the number. It goes only when the main window
    // returns with the focus on another widget.
    EXPECT_EQ(ed->txtIndex->text(), " 2");

    ed->txtDisplay->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(activate(*frm));
    ASSERT_TRUE(ed->txtDisplay->hasFocus());
    EXPECT_EQ(ed->txtIndex->text(), " ");
    EXPECT_EQ(frontAtUpButton(), ed->btnScriptUp);
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
}

TEST_F(WindowChangeTest, ListKeepingItsFocusWhileAwayIsNoChange) {
    loadNumbered(3);
    ASSERT_TRUE(activate(*frm));
    clickRow(2);
    // Planted again: the Tag would turn to "lvwScript" if returning to the window were taken for a
    // new focus.
    ed->btnColour->Tag = QStringLiteral("txtDisplay");
    ASSERT_TRUE(activate(*other));
    ASSERT_TRUE(activate(*frm));
    ASSERT_TRUE(ed->lvwScript->hasFocus());
    EXPECT_EQ(ed->txtIndex->text(), " 2");
    EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
}

} // namespace
