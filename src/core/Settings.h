#pragma once

#include <QString>

// The settings file named by globals().IniFile. A missing file, section or key
// reads as the empty text; values are read whole, however long.
QString GetIniValue(const QString& section, const QString& key);

// Writes the key (an empty value stays in the file as "key="). An unwritable
// settings file changes nothing and says nothing.
void SetIniValue(const QString& section, const QString& key, const QString& value);
