#pragma once

#include <QString>

// Path helpers. Where the program's files join a directory and a file name,
// they use the platform's separator "/".

// The two joined with exactly one separator; an empty file part leaves the
// directory with one trailing separator, an empty directory gives the file.
QString AddPath(const QString& directory, const QString& file);

// True when the path is not empty and names an existing plain file; a
// wildcard pattern ("*", "?") in the last component answers true when it
// matches a file there, ignoring letter case ("*.*" matches names without a
// dot too). A directory is no file, so a path ending in "/" gives false.
bool FileExists(const QString& path);

// True when the path is not empty and names an existing directory or file.
bool DirExists(const QString& path);

// A directory: an existing file gives the path before its last separator (a
// bare file name its absolute directory), any other path loses its trailing
// separators, the root stays "/".
QString GetDirectory(const QString& path);

// The text after the last separator.
QString GetFileName(const QString& path);

// The name up to its first ".".
QString StripExtension(const QString& fileName);

// True for a plain file name that stays inside its directory: not empty, no
// separator, not "." or "..".
bool IsPlainFileName(const QString& name);
