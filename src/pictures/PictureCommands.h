#pragma once

#include "platform/Dialogs.h"

#include <QObject>
#include <QString>

#include <vector>

class PictureEditor;

// The commands of the picture editor's panel: opening it, Save, Apply, Clear,
// Close, picking a name from the list and the repaint of the grid.
//
// The commands never interleave. Each lets pending events run at some of its
// steps, and so does every column of a load; a command that arrives then
// (a click, a pick, a repaint) waits and runs once the running command or
// load has ended. A command that is already waiting is not queued twice.
//
// The grid keeps its drawing in an image, so nothing drawn is lost when a
// window, a message box or another tab covers it. The repaint therefore runs
// only where the editor shows the grid anew: when the panel opens. A repaint
// requested while one runs is dropped, so a repaint's own "Picture Not Found"
// can never start another.
class PictureCommands : public QObject {
    Q_OBJECT
public:
    explicit PictureCommands(PictureEditor& editor);

    void btnCreatePic_Click();
    void ssSave_Click();
    void SSApply_Click();
    void cmbPicNames_Click();
    void ssClear_Click();
    void SSCancel_Click();
    void picCreatePic_Paint();

    // After New: the drawing and the picture grid both empty, the name box and
    // the changed flag as they were.
    void resetForNewProject();

    // The name under which the drawing on the grid is being edited: the name
    // box's text as the user typed it or as the editor last set it. A pick
    // from the list changes the box before the pick runs, so this is the only
    // record of the name that unstored changes belong to.
    const QString& editedName() const { return m_editedName; }

    // A command of the editor is running (waiting ones run after it).
    bool commandRunning() const { return m_running; }

private:
    using Command = void (PictureCommands::*)();
    enum class Prompts { Save, Apply, Pick };

    void perform(Command command);
    void runWaiting();

    void openEditor();
    void save();
    void apply();
    void pick();
    void clear();
    void close();
    void repaint();
    void emptyGrid();

    // The question before storing, its prompt chosen by whether the library
    // holds the name in the name box.
    MsgAnswer askToSave(Prompts prompts);
    // The message of an empty name; the focus goes to the name box.
    void askForName();
    // Refuses a one-character name with its message; the focus goes to the name box.
    bool nameRefused();
    // Stores the grid under the name in the name box; false when nothing was stored.
    bool storeGrid();
    // The box cleared, the grid lines drawn, the picture grid dark.
    void freshGrid();
    void setName(const QString& name);
    QString name() const;

    PictureEditor& editor;
    std::vector<Command> m_waiting;
    bool m_running = false;
    bool m_draining = false;
    bool m_repainting = false;
    QString m_editedName;
};
