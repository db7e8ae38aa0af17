#include "output/ProjectCommands.h"

#include "mainwindow/FrmMain.h"
#include "mainwindow/Startup.h"
#include "output/CompileRoad.h"
#include "output/FrmOpenDir.h"
#include "output/HelpKey.h"
#include "output/PreviewRoad.h"
#include "output/ProjectRoad.h"
#include "output/ScriptOutput.h"
#include "platform/Dialogs.h"

ProjectCommands::ProjectCommands(FrmMain& frm) : QObject(&frm), frm(frm) {
    output = new ScriptOutput(frm, this);
    project = new ProjectRoad(frm, *output, this);
    preview = new PreviewRoad(frm, *output, this);
    compile = new CompileRoad(frm, *output, this);
    help = new HelpKey(frm);
}

void ProjectCommands::tbarMain_ButtonClick(int index) {
    switch (index) {
    case 1:
        project->NewProject();
        break;
    case 2:
        preview->PreviewApplet();
        break;
    case 3:
        project->OpenProject();
        break;
    case 4:
        project->SaveProject();
        break;
    case 5:
        compile->CompileApplet();
        break;
    case 6:
        help->sendF1();
        break;
    case 7:
        ExitProgram();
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

void ProjectCommands::ShowWorkingDirectoryChooser() {
    FrmOpenDir chooser(frm);
    dialogs().execModal(chooser);
}
