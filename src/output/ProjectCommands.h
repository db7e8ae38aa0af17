#pragma once

#include <QObject>

class CompileRoad;
class FrmMain;
class HelpKey;
class PreviewRoad;
class ProjectRoad;
class ScriptOutput;

// How a project save ended: written, its dialog cancelled, or a write failed
// (which the save has reported).
enum class SaveOutcome { Saved, Cancelled, Failed };

// What became of unsaved changes at "Save changes made?": not asked (Save was
// off), Yes and the save's outcome, No (dropped) or Cancel (kept).
enum class UnsavedChanges { NotAsked, Saved, SaveCancelled, SaveFailed, Dropped, Kept };

// The toolbar's commands: New, Preview, Open, Save, Compile, Help and Quit.
// Each road lives in its own part; this one only dispatches.
class ProjectCommands : public QObject {
    Q_OBJECT
public:
    explicit ProjectCommands(FrmMain& frm);

    // Button 1..7: New, Preview, Open, Save, Compile, Help, Quit.
    void tbarMain_ButtonClick(int index);
    SaveOutcome SaveProject();
    // New, Open and the exit ask alike while Save is enabled; Yes saves.
    UnsavedChanges AskToSaveChanges();
    // The working-directory chooser, modal (also opened from the Preferences tab).
    void ShowWorkingDirectoryChooser();

    ScriptOutput* output = nullptr;
    ProjectRoad* project = nullptr;
    PreviewRoad* preview = nullptr;
    CompileRoad* compile = nullptr;
    HelpKey* help = nullptr;

private:
    FrmMain& frm;
};
