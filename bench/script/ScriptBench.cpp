#include "mainwindow/FrmMain.h"
#include "platform/ListView.h"
#include "script/ScriptEditor.h"
#include "script/ScriptLine.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A script with every kind of line, as an author's would mix them.
QStringList sampleScript(int count) {
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int code = i % 11 + 1;
        const QString text =
            i % 4 == 0 ? QStringLiteral("[Picture] Star") : QStringLiteral("Line number %1").arg(i);
        lines << script::buildLine(code, i * 7919 % 16777216, QString::number(50 + i % 9 * 25),
                                   QStringLiteral("5"), i % 3 ? QStringLiteral("5") : QString(),
                                   text);
    }
    return lines;
}

// The main window, shown offscreen for the whole run.
FrmMain* mainWindow = nullptr;

FrmMain& window() {
    return *mainWindow;
}

void BM_BuildLine(benchmark::State& state) {
    const QString text = QStringLiteral("Hello there");
    const QString delay = QStringLiteral("50"), gap = QStringLiteral("5");
    for (auto _ : state)
        benchmark::DoNotOptimize(script::buildLine(7, 255, delay, gap, gap, text));
}
BENCHMARK(BM_BuildLine);

void BM_ReadLine(benchmark::State& state) {
    const QString line = script::buildLine(7, 255, QStringLiteral("50"), QStringLiteral("5"),
                                           QStringLiteral("5"), QStringLiteral("Hello there"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(script::GetDelayParam(line));
        benchmark::DoNotOptimize(script::GetFrontGapParam(line));
        benchmark::DoNotOptimize(script::GetEndGapParam(line));
        benchmark::DoNotOptimize(ParseColour(script::GetColorParam(line)));
        benchmark::DoNotOptimize(script::entryPayload(line));
        benchmark::DoNotOptimize(script::functionCodeOfLine(line));
    }
}
BENCHMARK(BM_ReadLine);

void BM_RebuildRows(benchmark::State& state) {
    const QStringList lines = sampleScript(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(script::rebuildRows(lines));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildRows)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_RebuildScriptView(benchmark::State& state) {
    ScriptEditor& ed = *window().script;
    const QStringList lines = sampleScript(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ed.clearScript();
        ed.lstscript = lines;
        state.ResumeTiming();
        ed.RebuildScriptView();
    }
    ed.clearScript();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildScriptView)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Rebuilding the rows against inserting the very same rows into the list view
// in one batch; the ratio counter is rebuild time / insert time.
void BM_RebuildVersusBatchInsert(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ScriptEditor& ed = *window().script;
    const QStringList lines = sampleScript(int(state.range(0)));
    QList<ListItem> items;
    for (const script::ScriptRow& row : script::rebuildRows(lines))
        items.append({row.text, row.icon, QString::number(row.colour)});

    double rebuild = 0, insert = 0;
    for (auto _ : state) {
        ed.clearScript();
        auto start = Clock::now();
        ed.lvwScript->addItems(items);
        insert += std::chrono::duration<double>(Clock::now() - start).count();

        ed.clearScript();
        ed.lstscript = lines;
        start = Clock::now();
        ed.RebuildScriptView();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        rebuild += seconds;
        state.SetIterationTime(seconds);
    }
    ed.clearScript();
    state.counters["insert_ms"] = insert * 1000 / double(state.iterations());
    state.counters["rebuild_ms"] = rebuild * 1000 / double(state.iterations());
    state.counters["ratio"] = rebuild / insert;
}
BENCHMARK(BM_RebuildVersusBatchInsert)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddEntriesThroughPad(benchmark::State& state) {
    ScriptEditor& ed = *window().script;
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ed.clearScript();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            ed.CurrentFunction = i % 11 + 1;
            ed.txtDisplay->setText(QStringLiteral("Entry"));
            ed.picControl_Click(0);
        }
    }
    ed.clearScript();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddEntriesThroughPad)->Arg(1000)->Unit(benchmark::kMillisecond);

// One more entry at the end of a script that already holds 30,000.
void BM_AddEntryToLongScript(benchmark::State& state) {
    ScriptEditor& ed = *window().script;
    ed.clearScript();
    ed.lstscript = sampleScript(30000);
    ed.RebuildScriptView();
    for (auto _ : state) {
        ed.CurrentFunction = 10;
        ed.txtDisplay->setText(QStringLiteral("Entry"));
        ed.picControl_Click(0);
    }
    ed.clearScript();
}
BENCHMARK(BM_AddEntryToLongScript)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FrmMain frm;
    frm.show();
    mainWindow = &frm;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
