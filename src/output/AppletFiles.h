#pragma once

#include <QString>
#include <QStringList>

// The files Compile copies from the program's directory into the working
// directory: the applet's class files ("*.class"), the picture library
// "font.fnt" and the script file.

struct CopyFailure {
    enum class Reason { Missing, NotWritten };
    QString name;
    Reason reason;
};

struct AppletCopyReport {
    QStringList copied;
    QList<CopyFailure> failed;
    // No "*.class" file was found in the program's directory.
    bool classFilesMissing = false;
    // The script file could not be named: none written yet, or not a name a
    // project may give its script.
    bool noScriptFile = false;

    bool ok() const { return failed.isEmpty() && !classFilesMissing && !noScriptFile; }
};

// Every "*.class" file of the directory, sorted by name.
QStringList appletClassFiles(const QString& programDir);

// The names Compile copies, in copying order: the class files, "font.fnt" and
// the script file (when it is a name a project may give its script).
QStringList appletFileNames(const QString& programDir, const QString& scriptFile);

// Copies every applet file; existing files in the target are replaced, each
// one whole or not at all.
AppletCopyReport copyAppletFiles(const QString& programDir, const QString& workingDir,
                                 const QString& scriptFile);

// Replaces target with a copy of source, atomically and durably; a copy that
// an interrupted earlier call left beside the target is removed. False when
// the source cannot be read or the target cannot be written completely.
bool copyFileReplacing(const QString& source, const QString& target);
