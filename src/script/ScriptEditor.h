#pragma once

#include <QObject>
#include <QStringList>

class FrmMain;
class PictureButton;
class QLineEdit;
class QWidget;
class TextBox;

// The script editor on the "Main" tab: the control pad, the parameter panel,
// the visible script list and the hidden list of script lines kept row for
// row with it.
class ScriptEditor : public QObject {
    Q_OBJECT
public:
    ScriptEditor(FrmMain& frm, QWidget* page);

    // The hidden list of script lines: line n - 1 belongs to row n.
    QStringList lstscript;

    // Empties the visible rows and the script lines together.
    void clearScript();
    // Appends one visible row per script line (after Open).
    void RebuildScriptView();

    // The parameter panel, which the load, New, Open and the picture editor set.
    QLineEdit* txtDisplay = nullptr;
    TextBox* txtStartSpace = nullptr;
    TextBox* txtEndSpace = nullptr;
    TextBox* txtDelay = nullptr;
    PictureButton* btnColour = nullptr;

    int CurrentFunction = 0;
    QString ClipLine;

private:
    FrmMain& frm;
};
