#include "core/TextFile.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

QByteArray toEightBit(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text)
        *out++ = c.unicode() < 256 ? char(c.unicode()) : '?';
    return bytes;
}

QString fromEightBit(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

ReadResult readFileBytes(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    bytes = std::move(read);
    return ReadResult::Ok;
}

ReadResult readTextFile(const QString& path, QString& text) {
    text.clear();
    QByteArray bytes;
    const ReadResult result = readFileBytes(path, bytes);
    if (result == ReadResult::Ok)
        text = fromEightBit(bytes);
    return result;
}

bool writeFileBytesAtomic(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() may rename a short file into place after its own flush failed
    // (a full disk, a file-size limit), so the bytes are flushed and checked
    // while the old file can still be kept.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeTextFileAtomic(const QString& path, const QString& text) {
    return writeFileBytesAtomic(path, toEightBit(text));
}
