#pragma once

#include <QObject>
#include <QString>

class ScriptEditor;

// What the author does with entries already in the script list: a click
// shows the entry's row number and colour, a double click takes the entry
// back into the parameter panel, and the green arrows move it a row up or
// down. The green pair of arrows stands in front of the grey pair while the
// list or a green arrow holds the focus.
class EntryMoves : public QObject {
    Q_OBJECT
public:
    explicit EntryMoves(ScriptEditor& editor);

    // The row number as the number box shows it: one blank before 1 to 8.
    static QString rowNumberText(int row);

    void lvwScript_Click();
    void lvwScript_DblClick();
    void lvwScript_LostFocus();
    void btnGreenUP_Click();
    void btnGreenDown_Click();
    void btnGreenUP_GotFocus() { showGreenPair(); }
    void btnGreenDown_GotFocus() { showGreenPair(); }
    void btnGreenUP_LostFocus() { showGreyPair(); }
    void btnGreenDown_LostFocus() { showGreyPair(); }
    void showGreenPair();
    void showGreyPair();

private:
    void moveBy(int step);
    void MoveScriptEntry(int NewIndex);

    ScriptEditor& ed;
};
