/*
 * Runs New, Open and Save, and keeps the script names, the modified marks, the caption and the
 * remembered path in step with them. New and Open first settle unsaved changes, which may run a
 * whole save, and go on only if changesSettled allows it. A save writes the script file and then
 * the project file that names it; an open reads the project file and then the script it names. The
 * document is marked clean only at the end of the work, so a cancelled or failed save leaves its
 * mark alone.
 */
#include "output/ProjectRoad.h"

#include "core/Document.h"
#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "output/ProjectFile.h"
#include "output/ProjectHost.h"
#include "output/ScriptFile.h"
#include "output/ScriptOutput.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
const QString projectFilter = QStringLiteral("LED Files (*.led)|*.led");
const QString directories = QStringLiteral("Directories");

// Save and Open set the dialog up alike; each starts in the directory that
// its own kind of action last used.
void askForProject(CommonDialog& dlg, int flags, const QString& title, const QString& fileName,
                   const QString& lastDirectoryKey) {
    // The dialog object is shared with other commands, so these fields are set afresh before each
    // use rather than relied on from the last one.
    dlg.CancelError = true;
    dlg.Filter = projectFilter;
    dlg.FilterIndex = 1;
    dlg.Flags = DialogFlags::HideReadOnly | flags;
    dlg.DialogTitle = title;
    dlg.FileName = fileName;
    dlg.InitDir = GetIniPath(directories, lastDirectoryKey);
}
} // namespace

ProjectRoad::ProjectRoad(ProjectHost& host, SharedServices services, ScriptOutput& output,
                         QObject* parent)
    : QObject(parent), host(host), services(services), output(output) {}

// Keeps caption and projectPath together; the next save dialog offers this path.
void ProjectRoad::setProjectCaption(const QString& path) {
    const QString& quote = globals().Quote;
    host.hostWindow().setWindowTitle(QStringLiteral("Lumetta: ") + quote + path + quote);
    projectPath = path;
}

UnsavedChanges ProjectRoad::AskToSaveChanges() {
    if (!services.document.isModified())
        return UnsavedChanges::NotAsked;
    switch (MsgBox(QStringLiteral("Save changes made?"), MsgStyle::YesNoCancel + MsgStyle::Question,
                   QStringLiteral("Save Changes?"))) {
    case MsgAnswer::Yes: {
        const SaveOutcome saved = SaveProject();
        return saved == SaveOutcome::Saved       ? UnsavedChanges::Saved
               : saved == SaveOutcome::Cancelled ? UnsavedChanges::SaveCancelled
                                                 : UnsavedChanges::SaveFailed;
    }
    case MsgAnswer::No:
        return UnsavedChanges::Dropped;
    // Any answer but Yes or No keeps the changes, which stops New and Open.
    default:
        return UnsavedChanges::Kept;
    }
}

// A Yes whose save did not happen (its dialog cancelled, a write failed)
// calls New and Open off: the changes the user asked to keep are not thrown
// away.
bool ProjectRoad::changesSettled(UnsavedChanges changes) {
    return changes == UnsavedChanges::NotAsked || changes == UnsavedChanges::Saved ||
           changes == UnsavedChanges::Dropped;
}

void ProjectRoad::NewProject() {
    const UnsavedChanges changes = AskToSaveChanges();
    if (!changesSettled(changes))
        return;
    // Must run before ResetApplet, which clears the ScriptFile and ProjectScript names that the
    // deletion depends on.
    if (changes == UnsavedChanges::Dropped)
        deleteTemporaryScriptFile();
    ResetApplet();
}

void ProjectRoad::ResetApplet() {
    ProgramState& g = globals();
    // The reset comes before the marks are cleared, so a change mark set while the controls are
    // being reset does not outlast it.
    host.resetForNewProject();
    g.ScriptModified = false;
    services.document.markClean();
    g.ProjectScript.clear();
    g.ScriptFile.clear();
    host.hostWindow().setWindowTitle(QStringLiteral("Lumetta"));
    projectPath.clear();
}

SaveOutcome ProjectRoad::SaveProject() {
    ProgramState& g = globals();
    CommonDialog& dlg = services.cmDlg;
    askForProject(dlg, DialogFlags::OverwritePrompt, QStringLiteral("Save LED File"), projectPath,
                  QStringLiteral("Last Save"));
    if (!dlg.ShowSave())
        return SaveOutcome::Cancelled;

    HourglassOn();
    QString path = dlg.FileName;
    // "sign" becomes "sign.led", while "SIGN.LED" stays as it is.
    if (!path.endsWith(QStringLiteral(".led"), Qt::CaseInsensitive))
        path += QStringLiteral(".led");
    // The script goes first because the project file records g.ScriptFile, which this call sets to
    // the new file's name. It reports its own failure, so no second message is shown here, and the
    // project file has not been touched yet.
    if (!output.WriteScriptFile()) {
        HourglassOff();
        return SaveOutcome::Failed;
    }
    if (!writeProjectFile(path, Project{g.ScriptFile, host.appletOptions()})) {
        HourglassOff();
        MsgBox(QStringLiteral("The project could not be saved as %1%2%1. The file was left as "
                              "it was; please choose another name or directory.")
                   .arg(g.Quote, path),
               MsgStyle::Exclamation, QStringLiteral("Project Not Saved"));
        return SaveOutcome::Failed;
    }
    SetIniPath(directories, QStringLiteral("Last Save"), GetDirectory(path));
    // Only now does the new script belong to the project. Had the project write failed, ScriptFile
    // would still differ from ProjectScript and the new script would count as temporary.
    g.ProjectScript = g.ScriptFile;
    services.document.markClean();
    setProjectCaption(path);
    HourglassOff();
    return SaveOutcome::Saved;
}

void ProjectRoad::OpenProject() {
    if (!changesSettled(AskToSaveChanges()))
        return;
    ProgramState& g = globals();
    CommonDialog& dlg = services.cmDlg;
    askForProject(dlg, DialogFlags::FileMustExist, QStringLiteral("Open A LED File"), QString(),
                  QStringLiteral("Last Open"));
    if (!dlg.ShowOpen())
        return;
    const QString path = dlg.FileName;
    if (!path.endsWith(QStringLiteral(".led"), Qt::CaseInsensitive) || !FileExists(path))
        return;

    HourglassOn();
    QString error;
    // The file is parsed completely before anything in the window is cleared, so a refused file
    // leaves the current project in place.
    const std::optional<Project> project = readProjectFile(path, &error);
    if (!project) {
        HourglassOff();
        MsgBox(QStringLiteral("%1%2%1 cannot be opened: it is not a Lumetta project file.")
                       .arg(g.Quote, path) +
                   g.CrLf + g.CrLf + error,
               MsgStyle::Exclamation, QStringLiteral("Invalid Project File"));
        return;
    }
    SetIniPath(directories, QStringLiteral("Last Open"), GetDirectory(path));

    host.clearScript();
    services.document.markUnsaved();
    // A project names its script, not some other file of the program's
    // directory or beyond: any other name is treated as a script that is
    // missing, and nothing later reads, copies or publishes it.
    const QString script =
        isProjectScriptName(project->scriptFile) ? project->scriptFile : QString();
    // Both names are set alike so that the opened script does not count as temporary, which would
    // let the next save of a change delete it. They must be set before LoadScriptFile, which reads
    // ScriptFile.
    g.ScriptFile = script;
    g.ProjectScript = script;
    host.setAppletOptions(project->options);
    // A missing script is reported in here and the open carries on, with the project's options and
    // an empty script.
    output.LoadScriptFile();
    host.showScript();
    QCoreApplication::processEvents();
    host.clearDisplayText();
    services.document.markClean();
    setProjectCaption(path);
    HourglassOff();
}
