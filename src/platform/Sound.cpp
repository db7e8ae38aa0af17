#include "platform/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
// One player for the whole program, like the platform's single sound channel:
// a new sound replaces the one that is playing.
QSoundEffect* player() {
    static QSoundEffect* effect = nullptr;
    if (!effect && QCoreApplication::instance())
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

bool waitUntil(QSoundEffect* effect, auto done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        if (effect->status() == QSoundEffect::Error)
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    return done();
}
} // namespace

bool IsPlayableWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = littleEndian(chunk, 4, 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray format = file.read(size);
            if (size < 16 || format.size() < 16)
                return false;
            const quint32 tag = littleEndian(format, 0, 2);
            const quint32 channels = littleEndian(format, 2, 2);
            const quint32 rate = littleEndian(format, 4, 4);
            const quint32 bits = littleEndian(format, 14, 2);
            if ((tag != 1 && tag != 3) || channels == 0 || rate == 0 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return false;
            haveFormat = true;
            if (size & 1)
                file.read(1);
        } else if (id == "data") {
            return haveFormat && size > 0 && file.bytesAvailable() > 0;
        } else if (!file.seek(file.pos() + qint64(size) + (size & 1))) {
            return false;
        }
    }
}

bool PlaySoundFile(const QString& path, SoundMode mode) {
    // Bad files never reach the player: its decoder reports them only after a
    // load, and a failed load can stall the next change of source.
    const QFileInfo info(path);
    if (!info.isFile() || !IsPlayableWave(path))
        return false;
    QSoundEffect* effect = player();
    if (!effect)
        return false;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (!waitUntil(
            effect, [effect] { return effect->status() == QSoundEffect::Ready; }, 2000))
        return false;
    // Without an audio device nothing can start; that is no error.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    effect->play();
    if (mode == SoundMode::Sync)
        waitUntil(
            effect, [effect] { return !effect->isPlaying(); }, 30000);
    return true;
}
