/*
 * Carries out the popup menu's commands and the Delete key on the script list. A command asks the
 * editor which row is meant, and adding or removing an entry changes the visible row and its
 * script line in one go, since row n and line n - 1 must stay a pair. Commands that rebuild a line
 * first set CurrentFunction from it, because BuildScriptLine takes the function from there and not
 * from an argument.
 */
#include "script/PopupCommands.h"

#include "core/Colour.h"
#include "platform/CommonDialog.h"
#include "platform/ListView.h"
#include "platform/PictureButton.h"
#include "script/ParameterPanel.h"
#include "script/ScriptEditor.h"
#include "script/ScriptLine.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

constexpr int deleteKey = 46;

} // namespace

// The editor must have created lvwScript before this runs, because the first two connections use
// it. As QObject parent, the editor also deletes this object.
PopupCommands::PopupCommands(ScriptEditor& editor, CommonDialog& cmDlg, const ScriptMenu& menu)
    : QObject(&editor), ed(editor), cmDlg(cmDlg), menu(menu) {
    connect(ed.lvwScript, &ListView::MouseDown, this, &PopupCommands::lvwScript_MouseDown);
    connect(ed.lvwScript, &ListView::KeyDown, this, &PopupCommands::lvwScript_KeyDown);
    connect(menu.mnuCut, &QAction::triggered, this, &PopupCommands::mnuCut_Click);
    connect(menu.mnuCopy, &QAction::triggered, this, &PopupCommands::mnuCopy_Click);
    connect(menu.mnuPaste, &QAction::triggered, this, &PopupCommands::mnuPaste_Click);
    connect(menu.mnuDelete, &QAction::triggered, this, &PopupCommands::mnuDelete_Click);
    connect(menu.mnuColor, &QAction::triggered, this, &PopupCommands::mnuColor_Click);
}

void PopupCommands::lvwScript_MouseDown(int Button, int, double X, double Y) {
    if (Button != 2)
        return;
    // QMenu::popup wants a screen position, while X and Y are relative to the list's viewport.
    const QPoint at = ed.lvwScript->viewport()->mapToGlobal(QPointF(X, Y).toPoint());
    menu.mnuMain->popup(at);
}

void PopupCommands::mnuCut_Click() {
    if (ed.lvwScript->count() == 0 || ed.currentItem() == 0)
        return;
    if (const int r = ed.selectedEntry()) {
        // The line has to be taken before removeEntry drops it. value() gives an empty string if
        // there is no such line.
        ed.ClipLine = ed.lstscript.value(r - 1);
        menu.mnuPaste->setEnabled(true);
        ed.removeEntry(r);
    }
    ed.markModifiedAlways();
}

void PopupCommands::mnuCopy_Click() {
    if (ed.lvwScript->count() == 0)
        return;
    if (const int r = ed.selectedEntry()) {
        ed.ClipLine = ed.lstscript.value(r - 1);
        menu.mnuPaste->setEnabled(true);
    }
}

void PopupCommands::mnuPaste_Click() {
    const QString& held = ed.ClipLine;
    ed.SetCurrentFunctionFromLine(held);
    // An unknown function word leaves CurrentFunction as it was, so such a line gets past this
    // test once a function has been chosen.
    if (ed.CurrentFunction == 0 || held.isEmpty())
        return;

    ListView* list = ed.lvwScript;
    const int pos = ed.insertionPoint();
    const int row = pos != 0 ? pos + 1 : list->count() + 1;
    if (script::functionCodeOfLine(held) != 0) {
        ed.insertEntryFromLine(row, held);
    } else {
        // Shown by its own text rather than rewritten as the function last
        // chosen.
        ed.insertEntryAsIs(row, held, held, 0,
                           QString::number(ParseColour(script::GetColorParam(held))));
    }
    list->setCurrentRow(list->count());

    ed.clearPanelAfterAdd();
    ed.startHelpTimer();
    ed.txtDisplay->setFocus();
    ed.markModified();
}

void PopupCommands::mnuDelete_Click() {
    if (ed.lvwScript->count() == 0)
        return;
    if (const int r = ed.selectedEntry())
        ed.removeEntry(r);
    ed.markModifiedAlways();
}

void PopupCommands::mnuColor_Click() {
    const std::optional<ColourValue> chosen = cmDlg.chooseColour();
    if (!chosen)
        return;
    const ColourValue colour = *chosen;
    ed.btnColour->setColor(colour);
    if (ed.lvwScript->count() == 0 || ed.currentItem() == 0)
        return;
    const int r = ed.selectedEntry();
    // A line naming none of our functions keeps its text: it has no form to
    // be rebuilt in.
    if (r != 0 && r - 1 < ed.lstscript.size() &&
        script::functionCodeOfLine(ed.lstscript.at(r - 1)) != 0) {
        // A copy, because removeAt below takes the string out of the list while its parameters are
        // still to be read.
        const QString line = ed.lstscript.at(r - 1);
        // Pause and Clear lines have no colour parameter, so their rows keep their tag. "Scroll"
        // also matches the OverScroll words.
        if (line.contains(QLatin1StringView("Show")) || line.contains(QLatin1StringView("Scroll")))
            ed.lvwScript->setItemTag(r, QString::number(colour));
        ed.SetCurrentFunctionFromLine(line);
        // BuildScriptLine inserts and does not replace, so the old line must go first.
        ed.lstscript.removeAt(r - 1);
        ed.BuildScriptLine(r, colour, script::GetDelayParam(line), script::GetFrontGapParam(line),
                           script::GetEndGapParam(line), script::entryPayload(line));
    }
    ed.markModifiedAlways();
}

void PopupCommands::lvwScript_KeyDown(int& KeyCode, int) {
    if (KeyCode != deleteKey)
        return;
    // Unlike the menu's Delete, the key takes the current row even if it is row 1 and not marked.
    const int r = ed.currentItem();
    ed.lvwScript->removeItem(r);
    if (r >= 1 && r - 1 < ed.lstscript.size())
        ed.lstscript.removeAt(r - 1);
    ed.btnColour->setColor(0);
    ed.panel->setDisplayTextColour(0);
    ed.markModified();
}

// Only turns Paste off; Cut and Copy turn it on when they store a line.
void PopupCommands::refreshPaste() {
    if (ed.ClipLine.isEmpty())
        menu.mnuPaste->setEnabled(false);
}
