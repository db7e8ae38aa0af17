/*
 * Moves the script between the host's lines and the script file named by the global ScriptFile,
 * and builds the applet HTML that refers to that file. A write always creates a new numbered file
 * and makes it current; it does not mark the document clean, which is left to the project save.
 */
#include "output/ScriptOutput.h"

#include "core/Document.h"
#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/TextFile.h"
#include "output/AppletHtml.h"
#include "output/ProjectHost.h"
#include "output/ScriptFile.h"
#include "platform/Dialogs.h"

ScriptOutput::ScriptOutput(ProjectHost& host, const Document& document, QObject* parent)
    : QObject(parent), host(host), document(document) {}

bool ScriptOutput::WriteScriptFile() {
    ProgramState& g = globals();
    // Deleting first frees the old number, so the new file can take it again.
    if (document.isModified())
        deleteTemporaryScriptFile();
    const QString name = writeNewScriptFile(programDirectory(), host.scriptLines());
    if (name.isEmpty()) {
        // Callers may have the busy pointer on; it is off while the message shows and then
        // restored.
        const bool busy = HourglassIsOn();
        HourglassOff();
        MsgBox(QStringLiteral("The script file could not be written into the program's "
                              "directory %1%2%1. Please check that the directory can be "
                              "written to.")
                   .arg(g.Quote, programDirectory()),
               MsgStyle::Exclamation, QStringLiteral("Script File Not Written"));
        if (busy)
            HourglassOn();
        return false;
    }
    // Reached only after a successful write. With ScriptModified cleared, BuildAppletHtml reuses
    // this file until the flag is set again.
    g.ScriptFile = name;
    g.ScriptModified = false;
    return true;
}

void ScriptOutput::LoadScriptFile() {
    const QString name = globals().ScriptFile;
    QString text;
    // The name is tested first, so a refused name is never read from disk.
    if (!isProjectScriptName(name) ||
        readTextFile(AddPath(programDirectory(), name), text) != ReadResult::Ok) {
        HourglassOff();
        MsgBox(QStringLiteral("Script necessary to run Java Applet has been deleted"),
               MsgStyle::Exclamation, QStringLiteral("Script File Missing"));
        return;
    }
    host.appendScriptLines(scriptLinesFromText(text));
}

QString ScriptOutput::BuildAppletHtml() {
    HourglassOn();
    if (globals().ScriptModified && document.isModified())
        WriteScriptFile();
    return appletHtml(host.appletOptions(), globals().ScriptFile);
}
