#pragma once

#include <QString>

// Every text file of the program is 8-bit text, byte for byte: bytes are read
// as Latin-1 so that any byte survives a round trip, and a character that
// 8 bits cannot hold is written as "?".

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file; on anything but Ok the text is left empty.
ReadResult readTextFile(const QString& path, QString& text);

// Replaces the file atomically (temporary file, then rename). False when the
// file could not be written; the old file is then untouched.
bool writeTextFileAtomic(const QString& path, const QString& text);

QByteArray toEightBit(const QString& text);
QString fromEightBit(const QByteArray& bytes);
