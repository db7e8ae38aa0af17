#pragma once

#include "core/Colour.h"
#include "platform/SharedServices.h"
#include "script/PopupCommands.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class ControlPad;
class EntryMoves;
class ImageList;
class ListView;
class ParameterPanel;
class PictureBox;
class PictureButton;
class QLineEdit;
class QTimer;
class QWidget;
class SpinButton;
class TextBox;

// The script editor on the "Main" tab: the control pad, the parameter panel,
// the visible script list and the hidden list of script lines kept row for
// row with it (row n of lvwScript, counted from 1, is line n - 1).
class ScriptEditor : public QObject {
    Q_OBJECT
public:
    // The entry icons go into `icons`; the help balloon's timer starts after
    // each added entry; the popup menu's items are wired here.
    ScriptEditor(SharedServices services, ImageList& icons, QTimer& tmrHelp, const ScriptMenu& menu,
                 QWidget* page);

    // Whether the picture editor holds a drawing not yet stored, which
    // changes the message for an entry without text; the main window sets it.
    std::function<bool()> pictureChanged = [] {
        return false;
    };

    // The hidden list of script lines: line n - 1 belongs to row n.
    QStringList lstscript;

    // Empties the visible rows and the script lines together.
    void clearScript();
    // Appends one visible row per script line (after Open).
    void RebuildScriptView();

    // Builds the line of CurrentFunction and inserts it so that it becomes the
    // line of row Index, or appends it when Index is 0 or less or past the end.
    void BuildScriptLine(int Index, ColourValue Colour, const QString& Delay,
                         const QString& FrontGap, const QString& EndGap, const QString& Text);
    // CurrentFunction from the line's function word; unchanged for an unknown word.
    void SetCurrentFunctionFromLine(const QString& line);

    // The rows the commands act on (0 for none):
    // the current item, counting row 1 only when row 1 is marked selected;
    int selectedEntry() const;
    // the current item when it is marked selected;
    int markedCurrentItem() const;
    // the current item, untested;
    int currentItem() const;
    // the last row marked selected, after which a new entry goes.
    int insertionPoint() const;

    // Inserts a row and its line made anew from `line` so that they become
    // row `row` (appended when `row` is past the end), for CurrentFunction as
    // set from the line: the entry text of an added entry, the line's own
    // colour. Returns the new row.
    int insertEntryFromLine(int row, const QString& line);
    // The same for a line naming none of our functions: it has no form to be
    // rebuilt in, so it goes in as it is, in a row of the given look.
    int insertEntryAsIs(int row, const QString& line, const QString& text, int icon,
                        const QString& tag);
    // Removes row `row` (1..count) and its line.
    void removeEntry(int row);
    // After an entry was added: the text and colour of the next entry reset.
    void clearPanelAfterAdd();
    // A change to the script: unless the window loads, or also while it loads.
    void markModified();
    void markModifiedAlways();

    // The panel as the load leaves it: start and end space 5, delay 50.
    void setLoadDefaults();
    // The same, and no text, as New leaves it.
    void resetPanel();
    // The whole text of the entry text box selected.
    void selectDisplayText();
    // A picture applied in the picture editor becomes the text of the next
    // entry, and the text box takes the focus.
    void showPicture(const QString& name);
    void focusDisplay();
    // The help balloon's delay starts again.
    void startHelpTimer();

    void picControl_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void picControl_Click(int Index);
    void btnColour_Click();
    void lvwScript_GotFocus();

    // The parameter panel, which the load, New, Open and the picture editor set.
    QLineEdit* txtDisplay = nullptr;
    TextBox* txtStartSpace = nullptr;
    TextBox* txtEndSpace = nullptr;
    TextBox* txtDelay = nullptr;
    PictureButton* btnColour = nullptr;

    ListView* lvwScript = nullptr;
    PictureButton* btnScriptUp = nullptr;
    PictureButton* btnScriptDown = nullptr;
    PictureButton* btnGreenUP = nullptr;
    PictureButton* btnGreenDown = nullptr;
    QLineEdit* txtIndex = nullptr;
    PictureBox* picHelpBalloon = nullptr;

    ControlPad* pad = nullptr;
    ParameterPanel* panel = nullptr;
    EntryMoves* moves = nullptr;
    PopupCommands* popup = nullptr;

    int CurrentFunction = 0;
    QString ClipLine;

private:
    void hideHelpBalloon();

    SharedServices services;
    QTimer& tmrHelp;
};
