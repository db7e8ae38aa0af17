/*
 * Checks playing wave files from disk, with inputs built byte by byte in a temporary directory.
 * Files that are missing, broken or not PCM must be refused quickly by both the check and the
 * player. A good file must pass the check, while its playing depends on the machine's audio
 * devices.
 */
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A short PCM wave: 16-bit mono at 8 kHz.
QByteArray waveFile(int milliseconds) {
    const quint32 rate = 8000;
    // Two bytes per sample: 200 ms gives 8000 * 2 * 200 / 1000 = 3200 bytes of silence.
    const QByteArray samples(int(rate * 2 * milliseconds / 1000), '\0');
    QByteArray h;
    // Shifting writes the low byte first, as RIFF requires, whatever the byte order of the host.
    const auto u32 = [&h](quint32 v) {
        for (int i = 0; i < 4; ++i)
            h.append(char(v >> (8 * i)));
    };
    const auto u16 = [&h](quint16 v) {
        h.append(char(v));
        h.append(char(v >> 8));
    };
    h.append("RIFF");
    // The RIFF size leaves out its own eight leading bytes, so of the 44 header bytes 36 are
    // counted.
    u32(36 + quint32(samples.size()));
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    h.append("data");
    u32(quint32(samples.size()));
    return h + samples;
}

class Sound : public ::testing::Test {
protected:
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = tmp.path() + u'/' + QString::fromLatin1(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir tmp;
};

TEST_F(Sound, UnplayableFilesPlayNothing) {
    // The cut file ends after 30 bytes, inside the format chunk; the compressed one has the format
    // tag at offset 20 changed from 1, which means PCM.
    const QString cases[] = {
        tmp.path() + QStringLiteral("/missing.wav"),
        QString(),
        tmp.path(),
        file("garbage.wav", "this is no wave file at all, just text"),
        file("empty.wav", QByteArray()),
        file("cut.wav", waveFile(100).left(30)),
        file("nodata.wav", waveFile(0)),
        file("compressed.wav", waveFile(100).replace(20, 2, QByteArray("\x55\x00", 2))),
    };
    for (const QString& path : cases) {
        for (const SoundMode mode : {SoundMode::Async, SoundMode::Sync}) {
            SCOPED_TRACE(path.toStdString());
            QElapsedTimer t;
            t.start();
            EXPECT_FALSE(IsPlayableWave(path));
            EXPECT_FALSE(PlaySoundFile(path, mode));
            EXPECT_LT(t.elapsed(), 5000);
        }
    }
}

// With a device present the results of playing are left unchecked.
TEST_F(Sound, AMachineWithoutAudioDeviceIsNoError) {
    const QString path = file("tone.wav", waveFile(200));
    ASSERT_TRUE(IsPlayableWave(path));
    const bool started = PlaySoundFile(path, SoundMode::Sync);
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_FALSE(started);
    }
    const bool again = PlaySoundFile(path, SoundMode::Async);
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_FALSE(again);
    }
}

} // namespace
