/*
 * Drives the popup menu's Cut, Copy, Paste, Delete and Change Color commands, and the list's
 * Delete key, on a live editor window. The tests bring the list into a chosen state of current and
 * marked rows, run a command, then check that the stored lines, the rows shown for them and the
 * modified state agree. Being current and being marked are separate states of a row, and the
 * commands differ in which one they follow. Rows count from 1 while the stored lines count from 0,
 * so row 5 is lstscript[4].
 */
#include "EditorFixture.h"

#include "core/Program.h"
#include "mainwindow/LogoStrip.h"
#include "script/PopupCommands.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {

// The colours tell the lines apart once they are rows: the first gives colour number 255, the
// second 65280, which is 255 * 256. The third line has no colour field of its own.
const QStringList threeLines = {"Show color=255,000,000 text=A",
                                "ScrollUp delay=50 color=000,255,000 text=B", "Clear"};

// Adds the popup commands and the steps that bring the list into a known state. The order of the
// steps matters: load, then click, then resetModified, so that nothing done while setting up
// counts as the tested command's own mark.
class PopupTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        popup = ed->popup;
    }
    // Writes the lines straight into the script and rebuilds the rows from them, so the starting
    // state does not depend on the paste path that some tests check.
    void load(const QStringList& lines) {
        ed->clearScript();
        ed->lstscript = lines;
        ed->RebuildScriptView();
    }
    // Puts back each part of the modified state by hand. modified() needs both the Save state and
    // the flag, so with only one of them cleared, a command that sets just that one would look as
    // if it had set both.
    void resetModified() {
        frm->tbarMain->setButtonEnabled(2, false);
        frm->DisableSaveButton();
        frm->tbarMain->setButtonEnabled(5, false);
        globals().ScriptModified = false;
    }
    // True only when both signs are present, so EXPECT_FALSE(modified()) passes as soon as one is
    // missing. A test that needs both to be absent checks them one by one.
    bool modified() const { return saveEnabled() && globals().ScriptModified; }
    // Row 1 is the current item and no row is marked selected.
    void rowOneCurrentUnmarked() {
        // The plain click makes row 1 current and marked; the Control click on the same row takes
        // the mark off but leaves the row current. lastSelectedRow() then returns 0, which means
        // no row.
        clickRow(1);
        clickRow(1, Qt::ControlModifier);
        ASSERT_EQ(ed->currentItem(), 1);
        ASSERT_EQ(ed->lvwScript->lastSelectedRow(), 0);
    }
    // Both steps are needed, because clearing the selection takes off the marks but leaves the
    // current index, which Qt keeps separately. currentItem() is 0 when there is none.
    void noCurrentItem() {
        ed->lvwScript->clearSelection();
        ed->lvwScript->selectionModel()->clearCurrentIndex();
        ASSERT_EQ(ed->currentItem(), 0);
    }
    QColor displayTextColour() const { return ed->txtDisplay->palette().color(QPalette::Text); }
    void pressDelete(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(ed->lvwScript, Qt::Key_Delete, modifiers);
    }

    PopupCommands* popup = nullptr;
};

TEST_F(PopupTest, RightButtonOpensTheMenuAtThePointer) {
    load(threeLines);
    const QPoint at(20, 200);
    QTest::mousePress(ed->lvwScript->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(ed->lvwScript->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(frm->mnuMain->isVisible());

    // Checked before the button is released, since the press alone has to open the menu. The
    // menu's position is in screen coordinates, so the viewport point is mapped before comparing.
    QTest::mousePress(ed->lvwScript->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(frm->mnuMain->isVisible());
    EXPECT_EQ(frm->mnuMain->pos(), ed->lvwScript->viewport()->mapToGlobal(at));
    frm->mnuMain->hide();
    QTest::mouseRelease(ed->lvwScript->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

TEST_F(PopupTest, MenuCommandsOnAnEmptyList) {
    // A line already held shows whether Cut or Copy on an empty list would overwrite it with an
    // empty one.
    ed->ClipLine = "Clear";
    popup->mnuCut_Click();
    popup->mnuCopy_Click();
    popup->mnuDelete_Click();
    EXPECT_EQ(ed->ClipLine, "Clear");
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(globals().ScriptModified);

    // With no entry to recolour, the chosen colour still reaches the colour button, but the script
    // does not count as modified.
    dialogs.answerColour(255);
    popup->mnuColor_Click();
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_FALSE(saveEnabled());

    popup->mnuPaste_Click();
    EXPECT_EQ(rowTexts(), QStringList({"(Clear the LED)"}));
    EXPECT_EQ(ed->lstscript, QStringList({"Clear"}));
    EXPECT_TRUE(modified());
}

// The key does its follow-up work even with nothing to delete: the colours go back to black and
// the script is marked modified. The menu's Delete leaves an empty list unmodified.
TEST_F(PopupTest, DeleteKeyOnAnEmptyListResetsTheColours) {
    ed->btnColour->setColor(255);
    ed->panel->setDisplayTextColour(255);
    pressDelete();
    EXPECT_EQ(ed->btnColour->color(), 0);
    EXPECT_EQ(displayTextColour(), QColor(Qt::black));
    EXPECT_TRUE(modified());
}

// Row 1 current but not marked: there is no selected entry, yet Cut, Delete
// and Change Color mark modified; the Delete key takes row 1 all the same.
TEST_F(PopupTest, RowOneCurrentButNotMarked) {
    // The lines expected after the command, and whether it marks the script modified. The two are
    // independent: Cut is expected to mark although it removes nothing.
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList lines;
        bool marks;
    };
    const QStringList withoutFirst = threeLines.mid(1);
    const Case cases[] = {
        {"Copy", [&] { popup->mnuCopy_Click(); }, threeLines, false},
        {"Cut", [&] { popup->mnuCut_Click(); }, threeLines, true},
        {"Delete", [&] { popup->mnuDelete_Click(); }, threeLines, true},
        {"Color",
         [&] {
             dialogs.answerColour(65280);
             popup->mnuColor_Click();
         },
         threeLines, true},
        {"Delete key", [&] { pressDelete(); }, withoutFirst, true},
    };
    for (const Case& c : cases) {
        // State is rebuilt for every case, because the Delete key case really removes a row. The
        // reset comes last, just before the command runs.
        load(threeLines);
        rowOneCurrentUnmarked();
        resetModified();
        c.run();
        EXPECT_EQ(ed->lstscript, c.lines) << c.name;
        EXPECT_EQ(ed->lvwScript->count(), c.lines.size()) << c.name;
        // Tells which line now stands in row 1: 255 while the first line is there, 65280 once the
        // green one has moved up. The Color case also answers 65280, so a recoloured row 1 would
        // fail here against the expected 255.
        EXPECT_EQ(ed->lvwScript->itemTag(1), c.lines == threeLines ? "255" : "65280") << c.name;
        EXPECT_EQ(modified(), c.marks) << c.name;
        EXPECT_TRUE(ed->ClipLine.isEmpty()) << c.name;
        EXPECT_FALSE(frm->mnuPaste->isEnabled()) << c.name;
    }
}

// With no current item no command may touch the lines. Delete and the Delete key still mark the
// script modified, while Cut and Color, which mark it when row 1 is current but unmarked, do not.
TEST_F(PopupTest, RowsWithoutACurrentItem) {
    struct Case {
        const char* name;
        std::function<void()> run;
        bool marks;
    };
    const Case cases[] = {
        {"Copy", [&] { popup->mnuCopy_Click(); }, false},
        {"Cut", [&] { popup->mnuCut_Click(); }, false},
        {"Delete", [&] { popup->mnuDelete_Click(); }, true},
        {"Color",
         [&] {
             dialogs.answerColour(65280);
             popup->mnuColor_Click();
         },
         false},
        {"Delete key", [&] { pressDelete(Qt::ShiftModifier); }, true},
    };
    for (const Case& c : cases) {
        load(threeLines);
        noCurrentItem();
        resetModified();
        ed->btnColour->setColor(255);
        c.run();
        EXPECT_EQ(ed->lstscript, threeLines) << c.name;
        EXPECT_EQ(ed->lvwScript->count(), 3) << c.name;
        EXPECT_EQ(modified(), c.marks) << c.name;
        EXPECT_TRUE(ed->ClipLine.isEmpty()) << c.name;
    }
    // Looks at what the last case left behind, so the Delete key has to stay last in the table: it
    // resets the button to 0 after 255 was set.
    EXPECT_EQ(ed->btnColour->color(), 0);
}

TEST_F(PopupTest, SeveralRowsMarked) {
    QStringList six;
    for (int k = 1; k <= 6; ++k)
        six << QStringLiteral("Show color=000,000,000 text=R%1").arg(k);
    load(six);
    // Rows 3 and 5 end up marked and row 5 is current, since the Control click adds to the marks
    // and moves the current item.
    clickRow(3);
    clickRow(5, Qt::ControlModifier);
    ASSERT_EQ(ed->currentItem(), 5);

    popup->mnuCopy_Click();
    // Of the two marked rows the last one is taken: row 5 is six[4].
    EXPECT_EQ(ed->ClipLine, six[4]);
    EXPECT_TRUE(frm->mnuPaste->isEnabled());

    ed->ClipLine = "Clear";
    popup->mnuPaste_Click();
    // The new line goes in after row 5, so it has index 5 and is row 6. The list now holds 7 rows,
    // and the current item moves to the last of them, not to the pasted one.
    EXPECT_EQ(ed->lstscript.indexOf("Clear"), 5);
    EXPECT_EQ(ed->lvwScript->itemText(6), "(Clear the LED)");
    EXPECT_EQ(ed->currentItem(), 7);

    // The current item is the last row now, which is not marked.
    clickRow(3);
    clickRow(5, Qt::ControlModifier);
    // Cut follows the marks and not the current item as the paste left it. Row 5 still holds
    // six[4], because the paste went in below it, and the count drops from 7 to 6.
    popup->mnuCut_Click();
    EXPECT_EQ(ed->ClipLine, six[4]);
    EXPECT_FALSE(ed->lstscript.contains(six[4]));
    EXPECT_EQ(ed->lvwScript->count(), 6);
}

TEST_F(PopupTest, PasteGoesAfterTheLastMarkedRowOrAtTheEnd) {
    QStringList six;
    for (int k = 1; k <= 6; ++k)
        six << QStringLiteral("Show color=000,000,000 text=R%1").arg(k);
    // With row 3 marked the new row is 4, with row 6 marked it is 7, and with no mark it is also
    // 7, at the end of the six.
    struct Case {
        int marked; // 0: none
        int newRow;
    };
    for (const Case c : {Case{3, 4}, Case{6, 7}, Case{0, 7}}) {
        load(six);
        if (c.marked)
            clickRow(c.marked);
        else
            noCurrentItem();
        ed->ClipLine = "Pause delay=250";
        popup->mnuPaste_Click();
        EXPECT_EQ(ed->lstscript.indexOf("Pause delay=250"), c.newRow - 1) << c.marked;
        EXPECT_EQ(ed->lvwScript->itemText(c.newRow), "(Delay for 0.250 seconds)");
        EXPECT_EQ(ed->lvwScript->count(), 7);
        // Row 7 is current in each case, even when the pasted row is 4.
        EXPECT_EQ(ed->currentItem(), 7);
    }
}

TEST_F(PopupTest, PasteMakesTheEntryFromTheHeldLine) {
    // The held line, the row it must give (text, colour number, icon) and the line stored for it.
    // The stored line is written anew from the fields that were read, so it can differ: ScrollDown
    // without a delay reads as 0 and is stored with "delay=0". Colour 000,000,001 gives 1 * 65536
    // = 65536.
    struct Case {
        QString held, entry, tag;
        int icon;
        QString line;
    };
    const Case cases[] = {
        {"ScrollUp delay=50 frontGap=5 endGap=5 color=255,000,000 text=Hi",
         "\"Hi\"  (Delay=50, Start Space=5, End Space=5)", "255", 1,
         "ScrollUp delay=50 frontGap=5 endGap=5 color=255,000,000 text=Hi"},
        {"Pause delay=1500", "(Delay for 1.500 seconds)", "0", 9, "Pause delay=1500"},
        {"Clear", "(Clear the LED)", "0", 11, "Clear"},
        {"Show color=000,255,000 picture=Smile", "\"[Picture] Smile\"", "65280", 10,
         "Show color=000,255,000 picture=Smile"},
        {"Show color=000,000,000 text=", "\"\"", "0", 10, "Show color=000,000,000 text="},
        {"OverScrollLeft delay=7 color=000,000,255 text=Go",
         "\"Go\"  (Delay=7, Start Space=, End Space=)", "16711680", 8,
         "OverScrollLeft delay=7 color=000,000,255 text=Go"},
        {"ScrollDown color=000,000,001 text=x", "\"x\"  (Delay=0, Start Space=, End Space=)",
         "65536", 5, "ScrollDown delay=0 color=000,000,001 text=x"},
    };
    for (const Case& c : cases) {
        load({});
        resetModified();
        ed->ClipLine = c.held;
        // Leftovers in the controls must not leak into the pasted entry. Afterwards the text is
        // cleared and both colours are back to 0, while the delay box keeps its 123.
        ed->txtDisplay->setText("typed");
        ed->txtDelay->setText("123");
        ed->btnColour->setColor(77);
        ed->panel->setDisplayTextColour(77);
        // Stopped first, so that an active timer afterwards can only have been started by the
        // paste.
        frm->tmrHelp->stop();
        frm->mnuPaste->setEnabled(true);
        // Goes through the menu action, which also covers its connection to the command that other
        // tests call directly.
        frm->mnuPaste->trigger();

        ASSERT_EQ(ed->lvwScript->count(), 1) << c.held.toStdString();
        EXPECT_EQ(ed->lvwScript->itemText(1), c.entry);
        EXPECT_EQ(ed->lvwScript->itemTag(1), c.tag);
        EXPECT_EQ(ed->lvwScript->itemIcon(1), c.icon);
        EXPECT_EQ(ed->lstscript, QStringList({c.line}));
        EXPECT_EQ(ed->CurrentFunction, c.icon);
        EXPECT_EQ(ed->ClipLine, c.held);
        EXPECT_TRUE(ed->txtDisplay->text().isEmpty());
        EXPECT_EQ(ed->txtDelay->text(), "123");
        EXPECT_EQ(ed->btnColour->color(), 0);
        EXPECT_EQ(displayTextColour(), QColor(Qt::black));
        EXPECT_TRUE(frm->tmrHelp->isActive());
        EXPECT_TRUE(ed->txtDisplay->hasFocus());
        EXPECT_EQ(ed->btnColour->Tag, "txtDisplay");
        EXPECT_TRUE(modified());
    }
}

TEST_F(PopupTest, CutOfTheOnlyEntryThenPasteBringsItBack) {
    load({"Show color=000,000,255 text=One"});
    clickRow(1);
    popup->mnuCut_Click();
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_TRUE(ed->lstscript.isEmpty());
    EXPECT_TRUE(frm->mnuPaste->isEnabled());
    EXPECT_TRUE(modified());

    // Pasting does not use up the held line, so a second paste adds the same entry again.
    popup->mnuPaste_Click();
    popup->mnuPaste_Click();
    EXPECT_EQ(ed->lstscript,
              QStringList({"Show color=000,000,255 text=One", "Show color=000,000,255 text=One"}));
    EXPECT_EQ(rowTexts(), QStringList({"\"One\"", "\"One\""}));
}

// An unknown first word gives no function code, so the outcome depends on CurrentFunction: with 0
// nothing is added, with 10 the line goes in unchanged.
TEST_F(PopupTest, HeldLineOfAnUnknownFunction) {
    ed->ClipLine = "Blink fast";
    ed->CurrentFunction = 0;
    popup->mnuPaste_Click();
    EXPECT_EQ(ed->lvwScript->count(), 0);
    EXPECT_TRUE(ed->lstscript.isEmpty());
    EXPECT_FALSE(modified());

    // Pasted as it is, never as the function last chosen.
    ed->CurrentFunction = 10;
    popup->mnuPaste_Click();
    EXPECT_EQ(ed->lstscript, QStringList({"Blink fast"}));
    EXPECT_EQ(ed->lvwScript->count(), 1);
    EXPECT_EQ(ed->CurrentFunction, 10);

    clickRow(1);
    // Recolouring must leave a line it cannot interpret exactly as it is, and must not drop its
    // row.
    dialogs.answerColour(255);
    popup->mnuColor_Click();
    EXPECT_EQ(ed->lstscript, QStringList({"Blink fast"}));
    EXPECT_EQ(ed->lvwScript->count(), 1);
}

TEST_F(PopupTest, ChangeColorRecoloursTheSelectedEntry) {
    load({"Clear", "Pause delay=300", "Clear", "Clear", "Show color=000,000,255 text=Five"});
    // Kept from before the command, because a recolour may change the line and the colour number
    // but not the shown text.
    const QString text = ed->lvwScript->itemText(5);
    clickRow(5);
    resetModified();
    dialogs.answerColour(255);
    popup->mnuColor_Click();
    EXPECT_EQ(ed->lstscript[4], "Show color=255,000,000 text=Five");
    EXPECT_EQ(ed->lvwScript->itemTag(5), "255");
    EXPECT_EQ(ed->lvwScript->itemText(5), text);
    EXPECT_EQ(ed->btnColour->color(), 255);
    EXPECT_TRUE(modified());

    // A Pause line comes back as it was and keeps its row's colour number.
    const QString pauseTag = ed->lvwScript->itemTag(2);
    clickRow(2);
    // The button takes the new colour even though a Pause line has no colour field to receive it.
    dialogs.answerColour(65280);
    popup->mnuColor_Click();
    EXPECT_EQ(ed->lstscript[1], "Pause delay=300");
    EXPECT_EQ(ed->lvwScript->itemTag(2), pauseTag);
    EXPECT_EQ(ed->btnColour->color(), 65280);
    EXPECT_EQ(ed->CurrentFunction, 9);
}

TEST_F(PopupTest, CancelledChangeColorChangesNothing) {
    load({"Show color=000,000,255 text=A"});
    clickRow(1);
    resetModified();
    // 77 differs from the entry's colour, so any write to the button on the cancelled path would
    // show.
    ed->btnColour->setColor(77);
    dialogs.answerColour(std::nullopt);
    popup->mnuColor_Click();
    EXPECT_EQ(ed->lstscript, QStringList({"Show color=000,000,255 text=A"}));
    EXPECT_EQ(ed->btnColour->color(), 77);
    EXPECT_FALSE(modified());
    EXPECT_TRUE(frm->cmDlg.CancelError);
    EXPECT_EQ(frm->cmDlg.Flags, 1);
}

// The modifier keys make no difference: each round removes row 2 and leaves the first and third
// lines.
TEST_F(PopupTest, DeleteKeyWithAnyShiftDeletesTheCurrentItem) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        load(threeLines);
        clickRow(2);
        resetModified();
        pressDelete(modifiers);
        EXPECT_EQ(ed->lstscript, QStringList({threeLines[0], threeLines[2]}));
        EXPECT_EQ(ed->lvwScript->count(), 2);
        EXPECT_TRUE(modified());
    }
    // Other keys are the list's own.
    load(threeLines);
    clickRow(1);
    QTest::keyClick(ed->lvwScript, Qt::Key_Down);
    EXPECT_EQ(ed->lvwScript->count(), 3);
    EXPECT_EQ(ed->currentItem(), 2);
}

// While loading, Paste and the Delete key leave the modified state alone, but Cut, Delete and
// Change Color still set it.
TEST_F(PopupTest, MarkModifiedWhileTheWindowLoads) {
    struct Case {
        const char* name;
        std::function<void()> run;
        bool marks;
    };
    const Case cases[] = {
        {"Paste", [&] { popup->mnuPaste_Click(); }, false},
        {"Delete key", [&] { pressDelete(); }, false},
        {"Cut", [&] { popup->mnuCut_Click(); }, true},
        {"Delete", [&] { popup->mnuDelete_Click(); }, true},
        {"Color",
         [&] {
             dialogs.answerColour(1);
             popup->mnuColor_Click();
         },
         true},
    };
    for (const Case& c : cases) {
        load(threeLines);
        clickRow(2);
        ed->ClipLine = "Clear";
        resetModified();
        // Raised only around the command, after the rows and the click are in place, and lowered
        // again so that the next case loads normally.
        frm->document().setLoading(true);
        c.run();
        frm->document().setLoading(false);
        EXPECT_EQ(modified(), c.marks) << c.name;
    }
}

TEST_F(PopupTest, PasteStaysAvailableOnlyWhileALineIsHeld) {
    EXPECT_FALSE(frm->mnuPaste->isEnabled());
    load(threeLines);
    clickRow(2);
    popup->mnuCopy_Click();
    EXPECT_EQ(ed->ClipLine, threeLines[1]);
    EXPECT_TRUE(frm->mnuPaste->isEnabled());
    // The timer's handler is called directly instead of waiting for it. It must leave Paste
    // enabled while a line is held and disable it once ClipLine is empty.
    frm->logo->tmrLumo_Timer();
    EXPECT_TRUE(frm->mnuPaste->isEnabled());

    ed->ClipLine.clear();
    frm->logo->tmrLumo_Timer();
    EXPECT_FALSE(frm->mnuPaste->isEnabled());
    EXPECT_FALSE(modified());
}

} // namespace
