#pragma once

#include <QObject>

class FrmMain;
class ScriptEditor;

// The popup menu over the script list (Cut, Copy, Paste, Change Color,
// Delete) and the Delete key in the list. Cut and Copy hold one script line
// in the editor's ClipLine; Paste makes a new entry from it.
class PopupCommands : public QObject {
    Q_OBJECT
public:
    PopupCommands(FrmMain& frm, ScriptEditor& editor);

    void lvwScript_MouseDown(int Button, int Shift, double X, double Y);
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuColor_Click();
    void lvwScript_KeyDown(int& KeyCode, int Shift);

private:
    FrmMain& frm;
    ScriptEditor& ed;
};
