// The script list as the user sees it: one entry added at the end of a long
// script through the control pad, and a long project opened, each until the
// list is laid out and painted, against the same work done by a plain
// QListView of the same size beside it.

#include "Paired.h"
#include "ProgramWindow.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/FrmMain.h"
#include "output/ProjectCommands.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"
#include "platform/ListView.h"
#include "script/ScriptEditor.h"
#include "script/ScriptLine.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Entries = 30000;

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

// The main window, shown offscreen, and a plain list view of the script
// list's size in a window of its own.
struct Windows {
    QTemporaryDir dir;
    ProgramWindow program{dir.path()};
    FrmMain* frm = program.frm.get();
    ScriptedDialogs& dialogs = program.dialogs;
    QWidget plainWindow;
    QListView* plain = nullptr;
    QStringListModel plainModel;

    Windows() {
        plain = new QListView(&plainWindow);
        plain->setUniformItemSizes(true);
        plain->setModel(&plainModel);
        plain->setGeometry(frm->script->lvwScript->geometry());
        plainWindow.resize(frm->size());
        plainWindow.show();
        paired::settle();
    }
    ScriptEditor& script() const { return *frm->script; }
};

// Made by the first benchmark, once the application exists.
std::unique_ptr<Windows> theWindows;

Windows& shownWindows() {
    if (!theWindows)
        theWindows = std::make_unique<Windows>();
    return *theWindows;
}

void BM_AddEntryAtEnd(benchmark::State& state) {
    Windows* windows = &shownWindows();
    ScriptEditor& ed = windows->script();
    const QStringList lines = sampleScript(Entries);
    ed.clearScript();
    ed.lstscript = lines;
    ed.RebuildScriptView();
    QStringListModel& model = windows->plainModel;
    QStringList texts;
    for (const script::ScriptRow& row : script::rebuildRows(lines))
        texts.append(row.text);
    model.setStringList(texts);
    QListView* plain = windows->plain;

    paired::Steps steps;
    steps.reset = [&] {
        if (ed.lvwScript->count() > Entries)
            ed.removeEntry(Entries + 1);
        if (model.rowCount() > Entries)
            model.removeRows(Entries, model.rowCount() - Entries);
        ed.CurrentFunction = 10;
        ed.txtDisplay->setText(QStringLiteral("Entry"));
        paired::settle();
    };
    steps.floor = [&] {
        const int row = model.rowCount();
        model.insertRows(row, 1);
        model.setData(model.index(row), QStringLiteral("ScrollLeft Entry"));
        plain->setCurrentIndex(model.index(row));
        paired::settle();
    };
    bool added = true;
    steps.command = [&] {
        ed.picControl_Click(0);
        paired::settle();
        added = added && ed.lvwScript->count() == Entries + 1;
    };
    paired::measure(state, "add one entry at the end of 30,000 / plain QListView", 1.5, steps);
    if (!added)
        state.SkipWithError("the entry was not added");
    ed.clearScript();
}
BENCHMARK(BM_AddEntryAtEnd)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    Windows* windows = &shownWindows();
    ScriptEditor& ed = windows->script();
    const QStringList lines = sampleScript(Entries);
    const QString scriptFile = QStringLiteral("script1.scp");
    const QString scriptPath = AddPath(programDirectory(), scriptFile);
    {
        QFile file(scriptPath);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("no script file");
        file.write(scriptFileText(lines).toLatin1());
    }
    const QString project = windows->dir.filePath(QStringLiteral("sign.led"));
    writeProjectFile(project, Project{scriptFile, {}});
    QStringListModel& model = windows->plainModel;

    paired::Steps steps;
    // Nothing unsaved: Open goes straight to its dialog.
    steps.reset = [&] {
        ed.clearScript();
        windows->frm->DisableSaveButton();
        model.setStringList({});
        paired::settle();
    };
    // The file's lines read and shown by a plain list: a row for each entry
    // (and the file's few framing lines), without working out what each row
    // says, which the script list leaves until a row is shown.
    steps.floor = [&] {
        QFile file(scriptPath);
        file.open(QIODevice::ReadOnly);
        model.setStringList(QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")));
        paired::settle();
    };
    steps.command = [&] {
        windows->dialogs.answerOpenFile(project);
        windows->frm->commands->tbarMain_ButtonClick(3);
        paired::settle();
    };
    paired::measure(state, "open a 30,000-entry project / plain QListView of the rows", 1.5, steps);
    ed.clearScript();
}
BENCHMARK(BM_OpenProject)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, [] { theWindows.reset(); });
}
