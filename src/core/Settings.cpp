#include "core/Settings.h"

#include "core/ProfileFile.h"
#include "core/Program.h"
#include "core/TextFile.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

// The longest byte sequence that one character takes in the file system's
// encoding.
constexpr qsizetype longestCharacter = 4;

// The text, when the bytes are exactly the file system's encoding of it.
std::optional<QString> decodedExactly(const QByteArray& bytes) {
    QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes)
        return std::nullopt;
    return text;
}

// Each byte that starts no character of the encoding is the Latin-1 character
// that a file of one byte per character meant by it.
QString pathFromBytes(const QByteArray& bytes) {
    if (std::optional<QString> whole = decodedExactly(bytes))
        return *whole;
    QString path;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype most = std::min(longestCharacter, bytes.size() - at);
        qsizetype length = 1;
        std::optional<QString> character = decodedExactly(bytes.mid(at, length));
        while (!character && length < most)
            character = decodedExactly(bytes.mid(at, ++length));
        if (!character) {
            character = QString(QChar(uchar(bytes[at])));
            length = 1;
        }
        path += *character;
        at += length;
    }
    return path;
}

} // namespace

QString GetIniValue(const QString& section, const QString& key) {
    return profile::readValue(globals().IniFile, section, key);
}

void SetIniValue(const QString& section, const QString& key, const QString& value) {
    profile::writeValue(globals().IniFile, section, key, value);
}

QString GetIniPath(const QString& section, const QString& key) {
    return pathFromBytes(toEightBit(GetIniValue(section, key)));
}

void SetIniPath(const QString& section, const QString& key, const QString& path) {
    SetIniValue(section, key, fromEightBit(QFile::encodeName(path)));
}
