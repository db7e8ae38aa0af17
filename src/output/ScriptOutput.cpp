#include "output/ScriptOutput.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/TextFile.h"
#include "mainwindow/FrmMain.h"
#include "options/OptionsTab.h"
#include "output/AppletHtml.h"
#include "output/ScriptFile.h"
#include "platform/Dialogs.h"
#include "script/ScriptEditor.h"

ScriptOutput::ScriptOutput(FrmMain& frm, QObject* parent) : QObject(parent), frm(frm) {}

bool ScriptOutput::WriteScriptFile() {
    ProgramState& g = globals();
    if (frm.saveEnabled())
        deleteTemporaryScriptFile();
    const QString name = writeNewScriptFile(programDirectory(), frm.script->lstscript);
    if (name.isEmpty()) {
        const bool busy = HourglassIsOn();
        HourglassOff();
        MsgBox(QStringLiteral("The script file could not be written into the program's "
                              "directory %1%2%1. Please check that the directory can be "
                              "written to.")
                   .arg(g.Quote, programDirectory()),
               48, QStringLiteral("Script File Not Written"));
        if (busy)
            HourglassOn();
        return false;
    }
    g.ScriptFile = name;
    g.ScriptModified = false;
    return true;
}

void ScriptOutput::LoadScriptFile() {
    const QString name = globals().ScriptFile;
    QString text;
    if (!isProjectScriptName(name) ||
        readTextFile(AddPath(programDirectory(), name), text) != ReadResult::Ok) {
        HourglassOff();
        MsgBox(QStringLiteral("Script necessary to run Java Applet has been deleted"), 48,
               QStringLiteral("Script File Missing"));
        return;
    }
    frm.script->lstscript.append(scriptLinesFromText(text));
}

QString ScriptOutput::BuildAppletHtml() {
    HourglassOn();
    if (globals().ScriptModified && frm.saveEnabled())
        WriteScriptFile();
    return appletHtml(frm.options->values(), globals().ScriptFile);
}
