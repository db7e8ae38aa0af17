#pragma once

#include <QString>

// Our reader and writer of Windows-style profile files ("[Section]" then
// "key=value" lines). Sections and keys match ignoring letter case, the first
// section and the first key of a name win, surrounding blanks are trimmed and
// one pair of quotes around a value is removed. A write changes only the line
// of its key (or adds the key after the section's last key, or the section at
// the end of the file) and keeps every other line as it stands; the file is
// replaced atomically with CR LF line ends.
namespace profile {

// The value, or an empty text when the file, section or key is missing.
QString readValue(const QString& path, const QString& section, const QString& key);

// False when the file could not be written; the file is then unchanged.
bool writeValue(const QString& path, const QString& section, const QString& key,
                const QString& value);

// The same two operations on a file's text, for the file functions above.
QString valueInText(const QString& text, const QString& section, const QString& key);
QString textWithValue(const QString& text, const QString& section, const QString& key,
                      const QString& value);

} // namespace profile
