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

// How the question about unsaved changes ended: there were none, Yes and the
// save's outcome, No (the changes thrown away), or Cancel (kept, unsaved).
enum class UnsavedChanges { None, Saved, SaveCancelled, SaveFailed, Discarded, Kept };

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
    // "Save changes made?" while there are unsaved changes, as New and the
    // exit ask it.
    UnsavedChanges askToSaveChanges();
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
