#pragma once

#include <QObject>

class Document;
class ProjectHost;

// The script file and the applet HTML, as the project, Preview and Compile
// roads write and read them.
class ScriptOutput : public QObject {
    Q_OBJECT
public:
    ScriptOutput(ProjectHost& host, const Document& document, QObject* parent);

    // Writes lstscript into a new numbered script file in the program's
    // directory (the temporary one deleted first while Save is enabled), sets
    // ScriptFile and clears ScriptModified. A failed write is reported and
    // changes neither; false then.
    bool WriteScriptFile();

    // Appends the lines of the script file named by ScriptFile to lstscript;
    // a missing file, or a name that isProjectScriptName refuses, gets the
    // "Script File Missing" message and adds nothing.
    void LoadScriptFile();

    // The applet HTML of the current options and script file. Turns the busy
    // pointer on (the callers turn it off); first rewrites the script file
    // while ScriptModified and Save is enabled.
    QString BuildAppletHtml();

private:
    ProjectHost& host;
    const Document& document;
};
