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

// The toolbar's commands: New, Preview, Open, Save, Compile, Help and Quit.
// Each road lives in its own part; this one only dispatches.
class ProjectCommands : public QObject {
    Q_OBJECT
public:
    explicit ProjectCommands(FrmMain& frm);

    // Button 1..7: New, Preview, Open, Save, Compile, Help, Quit.
    void tbarMain_ButtonClick(int index);
    SaveOutcome SaveProject();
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
