#include "platform/SoundModule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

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

extern "C" Q_DECL_EXPORT bool lumettaPlayWave(const QString& absolutePath, bool sync) {
    QSoundEffect* effect = player();
    if (!effect)
        return false;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(absolutePath));
    if (!waitUntil(
            effect, [effect] { return effect->status() == QSoundEffect::Ready; }, 2000))
        return false;
    // Without an audio device nothing can start; that is no error.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    effect->play();
    if (sync)
        waitUntil(
            effect, [effect] { return !effect->isPlaying(); }, 30000);
    return true;
}

static_assert(std::is_same_v<decltype(&lumettaPlayWave), PlayWaveFunction>);
