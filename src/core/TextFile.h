#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every text file of the program is 8-bit text, byte for byte: bytes are read
// as Latin-1 so that any byte survives a round trip, and a character that
// 8 bits cannot hold is written as "?".

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file; on anything but Ok the text is left empty.
ReadResult readTextFile(const QString& path, QString& text);
// The same with the file's bytes as they are, for text worked on as 8-bit.
ReadResult readFileBytes(const QString& path, QByteArray& bytes);

// Replaces the file atomically (temporary file, then rename). False when the
// file could not be written; the old file is then untouched.
bool writeTextFileAtomic(const QString& path, const QString& text);
// The same with the bytes written as they are.
bool writeFileBytesAtomic(const QString& path, QByteArrayView bytes);

QByteArray toEightBit(const QString& text);
QString fromEightBit(const QByteArray& bytes);
