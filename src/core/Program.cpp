#include "core/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QWindow>

namespace {
ProgramState state;
QString directoryOverride;
ProgramEnd programEnd;
} // namespace

ProgramState& globals() {
    return state;
}

void resetGlobals() {
    if (state.BrowserTask)
        state.BrowserTask->deleteLater();
    state = ProgramState{};
}

QString programDirectory() {
    QString dir =
        directoryOverride.isEmpty() ? QCoreApplication::applicationDirPath() : directoryOverride;
    dir = QDir::cleanPath(dir);
    return dir;
}

void setProgramDirectory(const QString& directory) {
    directoryOverride = directory;
}

void setProgramEnd(ProgramEnd end) {
    programEnd = std::move(end);
}

void endProgram() {
    if (programEnd) {
        programEnd();
        return;
    }
    // The windows go at once; the event loops end as soon as control returns
    // to them, or as soon as the first one starts.
    if (qGuiApp)
        for (QWindow* window : QGuiApplication::topLevelWindows())
            window->hide();
    QCoreApplication::exit(0);
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
