// Compile as the user runs it, its message answered and its events delivered,
// against a plain copy of the same files to the same place: a working set of
// a 1 MB picture library, eight 20 KB class files and a 1,000-line script,
// copied into the working directory. Both lie on a memory file system when
// there is one: Compile flushes each copy to the disk, and the wait for the
// disk would hide the CPU time that is compared here.

#include "Paired.h"
#include "ProgramWindow.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/PreferencesTab.h"
#include "output/AppletFiles.h"
#include "output/ProjectCommands.h"
#include "output/ScriptFile.h"
#include "script/ScriptEditor.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct WorkingSet {
    const QString base = paired::memoryDirectory() + QStringLiteral("/lumetta-bench-XXXXXX");
    QTemporaryDir program{base};
    QTemporaryDir work{base};
    QStringList names;
    QStringList lines;

    WorkingSet() {
        const auto write = [this](const QString& name, qsizetype size, char fill) {
            QFile f(AddPath(program.path(), name));
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(size, fill));
        };
        for (int i = 1; i <= 8; ++i)
            write(QStringLiteral("Lumetta%1.class").arg(i), 20 * 1024, char('a' + i));
        write(QStringLiteral("font.fnt"), 1024 * 1024, 'F');
        for (int i = 0; i < 1000; ++i)
            lines.append(QStringLiteral("ScrollLeft delay=50 frontGap=5 endGap=5 "
                                        "color=255,000,000 text=Line %1 of the sign")
                             .arg(i));
        writeNewScriptFile(program.path(), lines);
        names = appletFileNames(program.path(), QStringLiteral("script1.scp"));
    }
};

void BM_Compile(benchmark::State& state) {
    WorkingSet set;
    ProgramWindow program(set.program.path());
    FrmMain* frm = program.frm.get();
    ScriptedDialogs& dialogs = program.dialogs;
    globals().ScriptFile = QStringLiteral("script1.scp");
    frm->script->lstscript = set.lines;
    frm->preferences->txtWorkingDir->setText(set.work.path());
    frm->EnableDocumentButtons();
    paired::settle();

    namespace fs = std::filesystem;
    paired::Steps steps;
    steps.floor = [&] {
        for (const QString& name : set.names)
            fs::copy_file(AddPath(set.program.path(), name).toStdString(),
                          AddPath(set.work.path(), name).toStdString(),
                          fs::copy_options::overwrite_existing);
    };
    steps.command = [&] {
        dialogs.answerMessage(MsgAnswer::Ok);
        frm->commands->tbarMain_ButtonClick(5);
        paired::settle();
    };
    paired::measure(state, "Compile / plain copy of the same files", 1.5, steps);
    if (dialogs.shown().constLast().text != QStringLiteral("Applet Successfully Compiled"))
        state.SkipWithError("Compile did not succeed");
}
BENCHMARK(BM_Compile)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
