#pragma once

#include <QObject>

class CommonDialog;
class QAction;
class QMenu;
class ScriptEditor;

// The popup menu over the script list, which the main window holds.
struct ScriptMenu {
    QMenu* mnuMain = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuColor = nullptr;
    QAction* mnuDelete = nullptr;
};

// The popup menu over the script list (Cut, Copy, Paste, Change Color,
// Delete) and the Delete key in the list. Cut and Copy hold one script line
// in the editor's ClipLine; Paste makes a new entry from it.
class PopupCommands : public QObject {
    Q_OBJECT
public:
    PopupCommands(ScriptEditor& editor, CommonDialog& cmDlg, const ScriptMenu& menu);

    void lvwScript_MouseDown(int Button, int Shift, double X, double Y);
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuColor_Click();
    void lvwScript_KeyDown(int& KeyCode, int Shift);
    // Paste stays off while nothing is held.
    void refreshPaste();

private:
    ScriptEditor& ed;
    CommonDialog& cmDlg;
    ScriptMenu menu;
};
