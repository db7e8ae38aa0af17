/*
 * Handles clicks, double clicks and moves of entries in the script list. List row n, counted from
 * 1, belongs to element n - 1 of the editor's lstscript, and both have to change together. An
 * arrow click goes through moveBy, which checks the range, to MoveScriptEntry, which takes the
 * entry out and inserts it at its new row. Focus changes decide which pair of arrows is raised.
 */
#include "script/EntryMoves.h"

#include "core/Colour.h"
#include "platform/ListView.h"
#include "platform/PictureButton.h"
#include "platform/TextBox.h"
#include "script/ScriptEditor.h"
#include "script/ScriptLine.h"

#include <QLineEdit>

// The editor is the parent and deletes this object, so the reference to it stays valid for the
// object's lifetime.
EntryMoves::EntryMoves(ScriptEditor& editor) : QObject(&editor), ed(editor) {
    ListView* list = ed.lvwScript;
    connect(list, &ListView::Click, this, &EntryMoves::lvwScript_Click);
    connect(list, &ListView::DblClick, this, &EntryMoves::lvwScript_DblClick);
    connect(list, &ListView::LostFocus, this, &EntryMoves::lvwScript_LostFocus);
    connect(ed.btnGreenUP, &PictureButton::clicked, this, &EntryMoves::btnGreenUP_Click);
    connect(ed.btnGreenDown, &PictureButton::clicked, this, &EntryMoves::btnGreenDown_Click);
    connect(ed.btnGreenUP, &PictureButton::gotFocus, this, &EntryMoves::btnGreenUP_GotFocus);
    connect(ed.btnGreenDown, &PictureButton::gotFocus, this, &EntryMoves::btnGreenDown_GotFocus);
    connect(ed.btnGreenUP, &PictureButton::lostFocus, this, &EntryMoves::btnGreenUP_LostFocus);
    connect(ed.btnGreenDown, &PictureButton::lostFocus, this, &EntryMoves::btnGreenDown_LostFocus);
}

QString EntryMoves::rowNumberText(int row) {
    return row < 9 ? u' ' + QString::number(row) : QString::number(row);
}

void EntryMoves::showGreenPair() {
    ed.btnGreenUP->raise();
    ed.btnGreenDown->raise();
}

void EntryMoves::showGreyPair() {
    ed.btnScriptUp->raise();
    ed.btnScriptDown->raise();
}

// The number comes from the current row but the colour from the selected entry, whose item tag
// holds it. With no current row both stay as they were.
void EntryMoves::lvwScript_Click() {
    ListView* list = ed.lvwScript;
    const int current = ed.currentItem();
    if (list->count() > 0 && current > 0) {
        if (const int row = ed.selectedEntry())
            ed.btnColour->setColor(ColourValue(list->itemTag(row).toLongLong()));
    }
    if (current == 0)
        return;
    ed.txtIndex->setText(rowNumberText(current));
}

void EntryMoves::lvwScript_DblClick() {
    const int n = ed.currentItem();
    if (n == 0)
        return;
    // Copied before the removal, since the panel is filled from it afterwards.
    const QString line = ed.lstscript.value(n - 1);
    ed.lvwScript->removeItem(n);
    if (n - 1 < ed.lstscript.size())
        ed.lstscript.removeAt(n - 1);

    ed.txtDisplay->setText(script::entryPayload(line));
    const QString delay = script::GetDelayParam(line);
    // The delay falls back to 50 when the line has none, and also when the entry has no display
    // text, even if the line names a delay.
    ed.txtDelay->setText(ed.txtDisplay->text().isEmpty() || delay.isEmpty() ? QStringLiteral("50")
                                                                            : delay);
    const QString front = script::GetFrontGapParam(line);
    ed.txtStartSpace->setText(front.isEmpty() ? QStringLiteral("5") : front);
    const QString end = script::GetEndGapParam(line);
    ed.txtEndSpace->setText(end.isEmpty() ? QStringLiteral("5") : end);
    ed.btnColour->setColor(ParseColour(script::GetColorParam(line)));
}

// When the focus goes to a green arrow, that arrow's gotFocus follows and raises the green pair
// again.
void EntryMoves::lvwScript_LostFocus() {
    ed.txtIndex->setText(QStringLiteral(" "));
    showGreyPair();
}

void EntryMoves::btnGreenUP_Click() {
    moveBy(-1);
}

void EntryMoves::btnGreenDown_Click() {
    moveBy(1);
}

void EntryMoves::moveBy(int step) {
    ListView* list = ed.lvwScript;
    const int n = ed.markedCurrentItem();
    if (n == 0)
        return;
    // The first row cannot go up nor the last one down: with 5 rows, n = 5 and step 1 fails 5 < 5.
    // The row number is refreshed either way.
    if ((step < 0 && n > 1) || (step > 0 && n < list->count()))
        MoveScriptEntry(n + step);
    ed.txtIndex->setText(rowNumberText(ed.currentItem()));
}

// NewIndex counts rows as they are after the removal. Moving row 3 to 4 first turns the old row 4
// into row 3, so inserting at 4 puts the entry behind it.
void EntryMoves::MoveScriptEntry(int NewIndex) {
    ListView* list = ed.lvwScript;
    const int n = ed.selectedEntry();
    QString line;
    ListItem oldRow;
    // Everything needed to rebuild the row is saved before removeEntry drops it.
    if (n > 0) {
        line = ed.lstscript.value(n - 1);
        oldRow = {list->itemText(n), list->itemIcon(n), list->itemTag(n)};
        ed.removeEntry(n);
    }
    // Comes before the test for a selection, so it runs even when nothing moves.
    ed.markModifiedAlways();
    if (n == 0)
        return;

    int row = 0;
    // A line with a function code is enough to build its row again. Any other line gets its saved
    // text, icon and tag back.
    if (script::functionCodeOfLine(line) != 0) {
        row = ed.insertEntryFromLine(NewIndex, line);
    } else {
        row = ed.insertEntryAsIs(NewIndex, line, oldRow.text, oldRow.icon, oldRow.tag);
    }
    // Selecting the row the entry landed in lets the next arrow click move the same entry on.
    list->setCurrentRow(row);
    list->setRowSelected(row, true);
    list->setFocus();
    ed.markModified();
}
