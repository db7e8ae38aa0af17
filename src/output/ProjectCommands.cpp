#include "output/ProjectCommands.h"

#include "mainwindow/FrmMain.h"

ProjectCommands::ProjectCommands(FrmMain& frm) : QObject(&frm), frm(frm) {}

void ProjectCommands::tbarMain_ButtonClick(int) {}

void ProjectCommands::SaveProject() {}

void ProjectCommands::ShowWorkingDirectoryChooser() {}
