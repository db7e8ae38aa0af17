/*
 * Checks the structure of a wave file and passes it to a player that is looked up in a separate
 * library at run time. PlaySoundFile runs the cheap checks first, so the library is not loaded
 * until a playable file turns up.
 */
#include "platform/Sound.h"

#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {
// Loaded once, on the first sound; without the module nothing plays.
PlayWaveFunction soundModule() {
    // The static keeps the first result, even a failed one, so the warning appears once and
    // loading is not tried again. QLibrary does not unload when it is destroyed, so the entry
    // stays valid.
    static const PlayWaveFunction play = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + u'/' +
                        QStringLiteral(LUMETTA_SOUND_MODULE));
        const auto entry = reinterpret_cast<PlayWaveFunction>(module.resolve(PlayWaveEntry));
        if (!entry)
            qWarning("No sounds: %s", qPrintable(module.errorString()));
        return entry;
    }();
    return play;
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    // Goes from the last byte to the first: the bytes 10 02 (hex) give 0x0210. The cast to quint8
    // stops bytes above 127 from being sign-extended.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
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
    // Walks the chunks, each with a four-byte name and a four-byte size. Unknown ones are skipped
    // in 64-bit arithmetic, so a huge size cannot wrap round.
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = littleEndian(chunk, 4, 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray format = file.read(size);
            // The fields read below end at byte 16.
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
            // Chunks are padded to an even length: one of 17 bytes takes up 18.
            if (size & 1)
                file.read(1);
        } else if (id == "data") {
            // The first data chunk decides, and the format must have come before it.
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
    // soundModule needs the application's directory and remembers its first result, so it must not
    // run before the application exists.
    if (!QCoreApplication::instance())
        return false;
    const PlayWaveFunction play = soundModule();
    return play && play(info.absoluteFilePath(), mode == SoundMode::Sync);
}
