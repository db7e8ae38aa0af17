#pragma once

#include "platform/SharedServices.h"

#include <QObject>

class CompileRoad;
class HelpKey;
class ProjectHost;
class PreviewRoad;
class ProjectRoad;
class ScriptOutput;

// The toolbar's buttons, as the toolbar numbers them from 1.
namespace ToolbarButton {
enum : int { New = 1, Preview, Open, Save, Compile, Help, Quit, Count = Quit };
} // namespace ToolbarButton

// How a project save ended: written, its dialog cancelled, or a write failed
// (which the save has reported).
enum class SaveOutcome { Saved, Cancelled, Failed };

// What became of unsaved changes at "Save changes made?": not asked (no unsaved
// changes), Yes and the save's outcome, No (dropped) or Cancel (kept).
enum class UnsavedChanges { NotAsked, Saved, SaveCancelled, SaveFailed, Dropped, Kept };

// The toolbar's commands: New, Preview, Open, Save, Compile, Help and Quit.
// Each road lives in its own part; this one only dispatches.
class ProjectCommands : public QObject {
    Q_OBJECT
public:
    // Owned by the host's window.
    ProjectCommands(ProjectHost& host, SharedServices services);

    // A ToolbarButton.
    void tbarMain_ButtonClick(int index);
    SaveOutcome SaveProject();
    // "Save changes made?" while there are unsaved changes, as New, Open and
    // the exit ask it; Yes saves.
    UnsavedChanges AskToSaveChanges();
    // The working-directory chooser, modal (also opened from the Preferences tab).
    void ShowWorkingDirectoryChooser();

    ScriptOutput* output = nullptr;
    ProjectRoad* project = nullptr;
    PreviewRoad* preview = nullptr;
    CompileRoad* compile = nullptr;
    HelpKey* help = nullptr;

signals:
    // Quit: the main window runs the orderly exit.
    void quitRequested();

private:
    ProjectHost& host;
};
