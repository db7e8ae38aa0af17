// The settings file: any text, then one write of a key. The key reads back
// as written, no other entry changes, a second equal write changes nothing,
// and the settings file itself holds exactly the text worked out here. A path
// written as the file system's bytes reads back as the same path.
// Input: section\key\value\other section\other key\file text; the value's
// bytes, taken as a file name, are the path.

#include "FuzzCheck.h"

#include "core/ProfileFile.h"
#include "core/Program.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include <unistd.h>

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x1A);
}

bool blankAtAnEnd(const QString& s) {
    return !s.isEmpty() && (isBlank(s.front()) || isBlank(s.back()));
}

bool hasLineBreak(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

// The names and values that the file holds as they are: names without blanks
// at their ends, a section name without "]", a key that cannot be taken for a
// section or hold the "=", a value without blanks at its ends and not wrapped
// in quotes.
bool storedAsItIs(const QString& section, const QString& key, const QString& value) {
    if (hasLineBreak(section) || blankAtAnEnd(section) || section.contains(u']'))
        return false;
    if (hasLineBreak(key) || blankAtAnEnd(key) || key.isEmpty() || key.startsWith(u'[') ||
        key.contains(u'='))
        return false;
    if (hasLineBreak(value) || blankAtAnEnd(value))
        return false;
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return !quoted;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    globals().IniFile = QDir::temp().filePath(QStringLiteral("fuzz-settings-%1.ini").arg(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = latin1(in.ConsumeRandomLengthString(40));
    const QString key = latin1(in.ConsumeRandomLengthString(40));
    const QString value = latin1(in.ConsumeRandomLengthString(80));
    const QString otherSection = latin1(in.ConsumeRandomLengthString(40));
    const QString otherKey = latin1(in.ConsumeRandomLengthString(40));
    const QString text = latin1(in.ConsumeRemainingBytesAsString());

    const QString written = profile::textWithValue(text, section, key, value);
    profile::valueInText(text, section, key);
    if (storedAsItIs(section, key, value)) {
        fuzzCheck(profile::valueInText(written, section, key) == value, "the written value",
                  profile::valueInText(written, section, key), value);
        fuzzCheck(profile::textWithValue(written, section, key, value) == written,
                  "a second equal write", profile::textWithValue(written, section, key, value),
                  written);
        if (!blankAtAnEnd(otherSection) && !blankAtAnEnd(otherKey) &&
            (!sameName(section, otherSection) || !sameName(key, otherKey))) {
            const QString before = profile::valueInText(text, otherSection, otherKey);
            const QString after = profile::valueInText(written, otherSection, otherKey);
            fuzzCheck(after == before, "another entry", after, before);
        }
    }

    // The same write through the settings file.
    const QString& iniFile = globals().IniFile;
    QFile::remove(iniFile);
    if (!writeTextFileAtomic(iniFile, text))
        return 0;
    SetIniValue(section, key, value);
    QString onDisk;
    readTextFile(iniFile, onDisk);
    if (!std::all_of(key.begin(), key.end(), isBlank))
        fuzzCheck(onDisk == written, "the settings file", onDisk, written);
    fuzzCheck(GetIniValue(section, key) == profile::valueInText(written, section, key),
              "the value read from the settings file", GetIniValue(section, key),
              profile::valueInText(written, section, key));
    GetIniPath(section, key);

    const QString path = QFile::decodeName(toEightBit(value));
    SetIniPath(section, key, path);
    if (storedAsItIs(section, key, fromEightBit(QFile::encodeName(path))))
        fuzzCheck(GetIniPath(section, key) == path, "the path", GetIniPath(section, key), path);
    return 0;
}
