#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QAudioDevice>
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

bool PlaySoundFile(const QString& path, SoundMode mode) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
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
