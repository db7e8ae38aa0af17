#pragma once

#include <QString>
#include <QStringList>

// The applet's script file in the program's directory: the script lines
// wrapped in one repeat block, 8-bit text with CR LF line ends.

// "StartRepeat", each line up to the first empty one indented by eight
// spaces, "EndRepeat" and an empty line, so the text ends in
// "EndRepeat" CR LF CR LF.
QString scriptFileText(const QStringList& lines);

// The script lines of a script file's text: the first line is skipped; each
// following line is taken with its leading and trailing spaces removed, until
// the rest of the text is exactly "EndRepeat" CR LF CR LF, no line end
// follows, or the line is empty.
QStringList scriptLinesFromText(const QString& text);

// True for the names the program gives its script files: "script", one or
// more digits, ".scp".
bool isScriptFileName(const QString& name);

// True for a script file name that a project may name: a plain file name in
// the program's directory, with no control character, ending in ".scp" in any
// letter case. Every name isScriptFileName accepts passes.
bool isProjectScriptName(const QString& name);

// "script" + N + ".scp" with N the smallest positive number whose file does
// not exist in the directory.
QString nextScriptFileName(const QString& directory);

// Writes the lines into a new numbered script file in the directory; the
// file's name, or the empty text when it could not be written.
QString writeNewScriptFile(const QString& directory, const QStringList& lines);

// The temporary script file is the current one (ScriptFile) while the open
// project does not name it. It is deleted only when it carries one of the
// program's own script names, so a name taken from a project can never make
// the program delete some other file. True when a file was deleted.
bool deleteTemporaryScriptFile();
