#include "output/ProjectRoad.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/FrmMain.h"
#include "options/OptionsTab.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"
#include "output/ScriptOutput.h"
#include "pictures/PictureEditor.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "script/ScriptEditor.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
const QString projectFilter = QStringLiteral("LED Files (*.led)|*.led");
const QString directories = QStringLiteral("Directories");
constexpr int hideReadOnly = 4;
constexpr int overwritePrompt = 2;
constexpr int fileMustExist = 4096;

// Save and Open set the dialog up alike; each starts in the directory that
// its own kind of action last used.
void askForProject(CommonDialog& dlg, int flags, const QString& title, const QString& fileName,
                   const QString& lastDirectoryKey) {
    dlg.CancelError = true;
    dlg.Filter = projectFilter;
    dlg.FilterIndex = 1;
    dlg.Flags = hideReadOnly | flags;
    dlg.DialogTitle = title;
    dlg.FileName = fileName;
    dlg.InitDir = GetIniPath(directories, lastDirectoryKey);
}
} // namespace

ProjectRoad::ProjectRoad(FrmMain& frm, ScriptOutput& output, QObject* parent)
    : QObject(parent), frm(frm), output(output) {}

void ProjectRoad::setProjectCaption(const QString& path) {
    const QString& quote = globals().Quote;
    frm.setWindowTitle(QStringLiteral("Lumetta: ") + quote + path + quote);
    projectPath = path;
}

UnsavedChanges ProjectRoad::AskToSaveChanges() {
    if (!frm.saveEnabled())
        return UnsavedChanges::NotAsked;
    switch (MsgBox(QStringLiteral("Save changes made?"), 3 + 32, QStringLiteral("Save Changes?"))) {
    case MsgAnswer::Yes: {
        const SaveOutcome saved = SaveProject();
        return saved == SaveOutcome::Saved       ? UnsavedChanges::Saved
               : saved == SaveOutcome::Cancelled ? UnsavedChanges::SaveCancelled
                                                 : UnsavedChanges::SaveFailed;
    }
    case MsgAnswer::No:
        return UnsavedChanges::Dropped;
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
    if (changes == UnsavedChanges::Dropped)
        deleteTemporaryScriptFile();
    ResetApplet();
}

void ProjectRoad::ResetApplet() {
    ProgramState& g = globals();
    frm.pictures->resetForNewProject();
    frm.script->clearScript();
    frm.script->txtDisplay->setText(QString());
    frm.script->txtStartSpace->setText(QStringLiteral("5"));
    frm.script->txtEndSpace->setText(QStringLiteral("5"));
    frm.script->txtDelay->setText(QStringLiteral("50"));
    frm.options->setNewDefaults();
    g.ScriptModified = false;
    frm.DisableSaveButton();
    g.ProjectScript.clear();
    g.ScriptFile.clear();
    frm.setWindowTitle(QStringLiteral("Lumetta"));
    projectPath.clear();
}

SaveOutcome ProjectRoad::SaveProject() {
    ProgramState& g = globals();
    CommonDialog& dlg = frm.cmDlg;
    askForProject(dlg, overwritePrompt, QStringLiteral("Save LED File"), projectPath,
                  QStringLiteral("Last Save"));
    if (!dlg.ShowSave())
        return SaveOutcome::Cancelled;

    HourglassOn();
    QString path = dlg.FileName;
    if (!path.endsWith(QStringLiteral(".led"), Qt::CaseInsensitive))
        path += QStringLiteral(".led");
    if (!output.WriteScriptFile()) {
        HourglassOff();
        return SaveOutcome::Failed;
    }
    if (!writeProjectFile(path, Project{g.ScriptFile, frm.options->values()})) {
        HourglassOff();
        MsgBox(QStringLiteral("The project could not be saved as %1%2%1. The file was left as "
                              "it was; please choose another name or directory.")
                   .arg(g.Quote, path),
               48, QStringLiteral("Project Not Saved"));
        return SaveOutcome::Failed;
    }
    SetIniPath(directories, QStringLiteral("Last Save"), GetDirectory(path));
    g.ProjectScript = g.ScriptFile;
    frm.DisableSaveButton();
    setProjectCaption(path);
    HourglassOff();
    return SaveOutcome::Saved;
}

void ProjectRoad::OpenProject() {
    if (!changesSettled(AskToSaveChanges()))
        return;
    ProgramState& g = globals();
    CommonDialog& dlg = frm.cmDlg;
    askForProject(dlg, fileMustExist, QStringLiteral("Open A LED File"), QString(),
                  QStringLiteral("Last Open"));
    if (!dlg.ShowOpen())
        return;
    const QString path = dlg.FileName;
    if (!path.endsWith(QStringLiteral(".led"), Qt::CaseInsensitive) || !FileExists(path))
        return;

    HourglassOn();
    QString error;
    const std::optional<Project> project = readProjectFile(path, &error);
    if (!project) {
        HourglassOff();
        MsgBox(QStringLiteral("%1%2%1 cannot be opened: it is not a Lumetta project file.")
                       .arg(g.Quote, path) +
                   g.CrLf + g.CrLf + error,
               48, QStringLiteral("Invalid Project File"));
        return;
    }
    SetIniPath(directories, QStringLiteral("Last Open"), GetDirectory(path));

    frm.script->clearScript();
    frm.EnableDocumentButtons();
    // A project names its script, not some other file of the program's
    // directory or beyond: any other name is treated as a script that is
    // missing, and nothing later reads, copies or publishes it.
    const QString script =
        isProjectScriptName(project->scriptFile) ? project->scriptFile : QString();
    g.ScriptFile = script;
    g.ProjectScript = script;
    frm.options->setValues(project->options);
    frm.options->colourSample();
    output.LoadScriptFile();
    frm.script->RebuildScriptView();
    QCoreApplication::processEvents();
    frm.script->txtDisplay->setText(QString());
    frm.DisableSaveButton();
    setProjectCaption(path);
    HourglassOff();
}
