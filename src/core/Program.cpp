#include "core/Program.h"

#include <QCoreApplication>
#include <QDir>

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
    QCoreApplication::exit(0);
}
