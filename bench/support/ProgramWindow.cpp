/*
 * Installs the benchmark's directory, settings file and scripted dialogs as program-wide state
 * around one main window, and runs the benchmarks inside one QApplication.
 */
#include "ProgramWindow.h"

#include "Paired.h"

#include "core/Program.h"
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

ProgramWindow::ProgramWindow(const QString& directory) {
    setProgramDirectory(directory);
    globals().IniFile = QDir(directory).filePath(QStringLiteral("lumetta.ini"));
    dialogs.setFailureHandler([](const QString& what) {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(what));
        std::abort();
    });
    // Goes before the window is built, so that a dialog raised during construction already reaches
    // the script.
    setDialogs(&dialogs);
    frm = std::make_unique<FrmMain>();
    frm->show();
    paired::settle();
}

ProgramWindow::~ProgramWindow() {
    // Destroyed here rather than as a member, while the dialogs are still installed.
    frm.reset();
    setDialogs(nullptr);
    setProgramDirectory(QString());
}

int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& afterRun) {
    // QApplication reads this on construction; a platform already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyClassicLook();
    const int status = paired::runAll(argc, argv);
    if (afterRun)
        afterRun();
    return status;
}
