#include "core/Settings.h"

#include "core/ProfileFile.h"
#include "core/Program.h"

QString GetIniValue(const QString& section, const QString& key) {
    return profile::readValue(globals().IniFile, section, key);
}

void SetIniValue(const QString& section, const QString& key, const QString& value) {
    profile::writeValue(globals().IniFile, section, key, value);
}
