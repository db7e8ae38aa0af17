#include "core/TextFile.h"

#include <QFile>
#include <QSaveFile>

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

ReadResult readTextFile(const QString& path, QString& text) {
    text.clear();
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    text = fromEightBit(bytes);
    return ReadResult::Ok;
}

bool writeTextFileAtomic(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toEightBit(text);
    // commit() may rename a short file into place after its own flush failed
    // (a full disk, a file-size limit), so the bytes are flushed and checked
    // while the old file can still be kept.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
