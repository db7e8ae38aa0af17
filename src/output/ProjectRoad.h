#pragma once

#include "output/ProjectCommands.h"

#include <QObject>
#include <QString>

class ProjectHost;
class ScriptOutput;

// New, Open and Save: the project file "*.led" and the state around it
// (the script lists, the options, the Save button, the caption).
class ProjectRoad : public QObject {
    Q_OBJECT
public:
    ProjectRoad(ProjectHost& host, SharedServices services, ScriptOutput& output, QObject* parent);

    // "Save changes made?" while there are unsaved changes; Yes runs SaveProject.
    UnsavedChanges AskToSaveChanges();
    // Asks about unsaved changes, then ResetApplet.
    void NewProject();
    // The body of New: an empty script and the options' New defaults.
    void ResetApplet();
    // The save dialog, the script file, the project file. True once the
    // project was saved; a cancelled dialog stops silently.
    SaveOutcome SaveProject();
    // Asks about unsaved changes as New does, then the open dialog, then the
    // project's records into the window. A file that is not a project gets a
    // message and changes nothing.
    void OpenProject();

private:
    static bool changesSettled(UnsavedChanges changes);
    void setProjectCaption(const QString& path);

    ProjectHost& host;
    SharedServices services;
    ScriptOutput& output;
    // The project last saved or opened, offered by the next save dialog.
    QString projectPath;
};
