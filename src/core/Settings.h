#pragma once

#include <QString>

// The settings file named by globals().IniFile. A missing file, section or key
// reads as the empty text; values are read whole, however long.
QString GetIniValue(const QString& section, const QString& key);

// Writes the key (an empty value stays in the file as "key="). An unwritable
// settings file changes nothing and says nothing.
void SetIniValue(const QString& section, const QString& key, const QString& value);

// A path kept in the 8-bit settings file as the file system's own bytes for
// the name, so that every name the file system can hold reads back as it was
// written. Reading takes a byte that is no part of a character in the file
// system's encoding as the Latin-1 character it was when the file held one
// byte per character.
QString GetIniPath(const QString& section, const QString& key);
void SetIniPath(const QString& section, const QString& key, const QString& path);
