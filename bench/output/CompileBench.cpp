// Compile of a working set (a 1 MB picture library, eight 20 KB class files,
// a 1,000-line script) against a plain copy of the same files, in the same
// run. Prints the ratio of the two; the goal is under 1.5.

#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/PreferencesTab.h"
#include "output/AppletFiles.h"
#include "output/ProjectCommands.h"
#include "output/ScriptFile.h"
#include "platform/ScriptedDialogs.h"
#include "script/ScriptEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

struct WorkingSet {
    QTemporaryDir program;
    QTemporaryDir work;
    QTemporaryDir plain;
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

WorkingSet* set = nullptr;
FrmMain* window = nullptr;
ScriptedDialogs* answers = nullptr;

void prepareWindow() {
    setProgramDirectory(set->program.path());
    globals().IniFile = AddPath(set->program.path(), QStringLiteral("lumetta.ini"));
    globals().ScriptFile = QStringLiteral("script1.scp");
    window->script->lstscript = set->lines;
    window->preferences->txtWorkingDir->setText(set->work.path());
}

void BM_PlainCopy(benchmark::State& state) {
    namespace fs = std::filesystem;
    for (auto _ : state) {
        for (const QString& name : set->names)
            fs::copy_file(AddPath(set->program.path(), name).toStdString(),
                          AddPath(set->plain.path(), name).toStdString(),
                          fs::copy_options::overwrite_existing);
    }
}

// The copying alone, as Compile does it.
void BM_CopyAppletFiles(benchmark::State& state) {
    for (auto _ : state)
        copyAppletFiles(set->program.path(), set->work.path(), QStringLiteral("script1.scp"));
}

void BM_Compile(benchmark::State& state) {
    prepareWindow();
    for (auto _ : state) {
        answers->answerMessage(MsgAnswer::Ok);
        window->commands->tbarMain_ButtonClick(5);
    }
    if (answers->shown().constLast().text != QStringLiteral("Applet Successfully Compiled"))
        state.SkipWithError("Compile did not succeed");
    answers->clear();
}

// After an edit Compile first writes the script file anew.
void BM_CompileAfterEdit(benchmark::State& state) {
    prepareWindow();
    for (auto _ : state) {
        window->markModified();
        answers->answerMessage(MsgAnswer::Ok);
        window->commands->tbarMain_ButtonClick(5);
    }
    if (answers->shown().constLast().text != QStringLiteral("Applet Successfully Compiled"))
        state.SkipWithError("Compile did not succeed");
    answers->clear();
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyAppletFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompileAfterEdit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Keeps each benchmark's median time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    WorkingSet working;
    set = &working;
    ScriptedDialogs scripted;
    answers = &scripted;
    setDialogs(&scripted);
    auto frm = std::make_unique<FrmMain>();
    window = frm.get();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char* name) {
        const auto t = reporter.times.find(name);
        const auto plain = reporter.times.find("BM_PlainCopy");
        if (t == reporter.times.end() || plain == reporter.times.end() || plain->second <= 0)
            return -1.0;
        return t->second / plain->second;
    };
    std::printf("Compile / plain copy = %.2f (goal: under 1.5)\n", ratio("BM_Compile"));
    std::printf("copying alone / plain copy = %.2f\n", ratio("BM_CopyAppletFiles"));
    std::printf("Compile after an edit (the script file written anew) / plain copy = %.2f\n",
                ratio("BM_CompileAfterEdit"));
    frm.reset();
    setDialogs(nullptr);
    benchmark::Shutdown();
    return 0;
}
