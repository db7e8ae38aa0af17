#pragma once

// Lumetta turns an author's script of LED functions into the inputs of a web
// applet. The windows (src/mainwindow and the subsystem folders) collect the
// script lines, the pictures and the sign's options; the core below them keeps
// the program-wide state, reads and writes the settings file "lumetta.ini"
// through its own profile reader, and offers the path, text, number and
// colour helpers that every subsystem shares. The output commands finally
// write the script file, the project file and the applet HTML, all as 8-bit
// text with CR LF line ends, into the program's directory.

#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>

// Program-wide variables, kept together so that a test can reset them at once.
struct ProgramState {
    QString IniFile;  // the settings file: program's directory + "lumetta.ini"
    QString HelpFile; // "lumetta.hlp" in the program's directory
    QString CrLf = QStringLiteral("\r\n");
    QString Quote = QStringLiteral("\"");
    bool DebugMode = false;
    bool ScriptModified = false;
    QString ScriptFile;    // current script file name, inside the program's directory
    QString ProjectScript; // the script file the open project names
    QString SplashPref;    // "On"/"Off" once chosen since the load, else empty
    QString ToolTipsPref;
    QString DisplayPref;
    QPointer<QProcess> BrowserTask; // the browser started for a preview
};

ProgramState& globals();

// Back to the state of a program that has just started (for tests).
void resetGlobals();

// The directory of the executable, or the one a test set instead. No trailing
// separator, except for the root itself.
QString programDirectory();
void setProgramDirectory(const QString& directory);

// How the orderly exit finally ends the program. The default hides the
// windows and quits the application's event loops; tests replace it to
// observe the end.
using ProgramEnd = std::function<void()>;
void setProgramEnd(ProgramEnd end);
void endProgram();
