// Loaded into a program under test (LD_PRELOAD), this notes the moment the
// program first waits for events with a window shown and painted: the end of
// its start-up. It then writes that moment (steady clock, nanoseconds), the
// resident memory then (kB) and, when LUMETTA_PROBE_IDLE_MS asks for it, the
// CPU time the program spends over that many further milliseconds of idling
// (nanoseconds), to the file named by LUMETTA_PROBE_OUT, and ends the program.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <unistd.h>

namespace {

qint64 nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class IdleProbe : public QObject {
public:
    IdleProbe() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    this, &IdleProbe::aboutToBlock);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            painted = true;
        return false;
    }

private:
    void aboutToBlock() {
        if (!painted || idleAt)
            return;
        idleAt = nanoseconds(CLOCK_MONOTONIC);
        memory = residentKilobytes();
        const int idleMs = qEnvironmentVariableIntValue("LUMETTA_PROBE_IDLE_MS");
        if (idleMs <= 0) {
            finish(0);
            return;
        }
        // The first ticks make caches that the later ones use: measure after them.
        // Precise timers: a coarse one may stretch or shorten the window by 5%.
        const int settleMs = qEnvironmentVariableIntValue("LUMETTA_PROBE_SETTLE_MS");
        QTimer::singleShot(settleMs, Qt::PreciseTimer, this, [this, idleMs] {
            const qint64 cpuStart = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
            QTimer::singleShot(idleMs, Qt::PreciseTimer, this, [this, cpuStart] {
                finish(nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
            });
        });
    }

    void finish(qint64 idleCpu) {
        QFile out(qEnvironmentVariable("LUMETTA_PROBE_OUT"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::number(idleAt) + ' ' + QByteArray::number(memory) + ' ' +
                      QByteArray::number(idleCpu) + '\n');
        out.close();
        // Nothing after this is measured: leave without tearing down.
        _exit(0);
    }

    bool painted = false;
    qint64 idleAt = 0;
    qint64 memory = 0;
};

void installProbe() {
    if (!qEnvironmentVariableIsEmpty("LUMETTA_PROBE_OUT"))
        new IdleProbe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
