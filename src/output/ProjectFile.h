#pragma once

#include "core/AppletOptions.h"

#include <QString>

#include <optional>

// A project file "*.led": eleven records, one a line, each exactly 64
// characters padded with spaces, CR LF line ends, in this order: script file
// name, applet width, applet height, LED spaces, word space width, LED
// background colour, applet colour, LED style ("Circles" or "Squares"),
// border colour, border sizes "outer,inner,middle", border ("Yes" or "No").
// The script lines themselves stay in the named script file.

struct Project {
    QString scriptFile;
    AppletOptions options;

    bool operator==(const Project&) const = default;
};

inline constexpr int ProjectRecordCount = 11;
inline constexpr int ProjectRecordLength = 64;

// The file's text. A value longer than a record is cut to the record's length,
// and a line break inside a value becomes a space, so the file always reads
// back as eleven records.
QString projectFileText(const Project& project);

// The project held by the text, or nothing, with the reason in *error, when
// the text is not eleven such records. Values come back without their padding.
std::optional<Project> parseProjectFile(const QString& text, QString* error);

// Reads and parses the file; on failure *error says why.
std::optional<Project> readProjectFile(const QString& path, QString* error);

// Saves the project atomically: either the whole new file or the old one.
bool writeProjectFile(const QString& path, const Project& project);
