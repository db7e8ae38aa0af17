#pragma once

#include <QString>

// Every occurrence of find replaced, ignoring letter case; the search resumes
// after the inserted text.
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement);

// The same on the caller's text: comparison 1 or -1 ignores letter case, 0
// matches exactly. An empty find leaves the text alone.
void ReplaceInPlace(QString& text, const QString& find, const QString& replacement, int comparison);

// The text without its leading and trailing spaces (spaces only, not tabs or
// line breaks).
QStringView TrimSpaces(QStringView text);
