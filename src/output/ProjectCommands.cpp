/*
 * Turns each toolbar press into one call on the object that does the work, or into the
 * quitRequested signal for Quit. The constructor builds those objects, and the project, preview
 * and compile ones share a single ScriptOutput. SaveProject and AskToSaveChanges hand their
 * outcome back to the caller, while a toolbar press drops it.
 */
#include "output/ProjectCommands.h"

#include "output/CompileRoad.h"
#include "output/FrmOpenDir.h"
#include "output/HelpKey.h"
#include "output/PreviewRoad.h"
#include "output/ProjectHost.h"
#include "output/ProjectRoad.h"
#include "output/ScriptOutput.h"

ProjectCommands::ProjectCommands(ProjectHost& host, SharedServices services)
    : QObject(&host.hostWindow()), host(host) {
    // Must come first: the three objects built next take a reference to *output.
    output = new ScriptOutput(host, services.document, this);
    project = new ProjectRoad(host, services, *output, this);
    preview = new PreviewRoad(host, services.cmDlg, *output, this);
    compile = new CompileRoad(host, *output, this);
    help = new HelpKey(host.hostWindow());
}

void ProjectCommands::tbarMain_ButtonClick(int index) {
    switch (index) {
    case ToolbarButton::New:
        project->NewProject();
        break;
    case ToolbarButton::Preview:
        preview->PreviewApplet();
        break;
    case ToolbarButton::Open:
        project->OpenProject();
        break;
    case ToolbarButton::Save:
        project->SaveProject();
        break;
    case ToolbarButton::Compile:
        compile->CompileApplet();
        break;
    case ToolbarButton::Help:
        help->sendF1();
        break;
    case ToolbarButton::Quit:
        emit quitRequested();
        break;
    default:
        break;
    }
}

SaveOutcome ProjectCommands::SaveProject() {
    return project->SaveProject();
}

UnsavedChanges ProjectCommands::AskToSaveChanges() {
    return project->AskToSaveChanges();
}

// The leading :: is needed, since the plain name would find this method, which takes no host.
void ProjectCommands::ShowWorkingDirectoryChooser() {
    ::ShowWorkingDirectoryChooser(host);
}
