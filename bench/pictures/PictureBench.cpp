// The picture editor's commands as the user runs them, with the panel open and
// every event and repaint they leave delivered: picking a picture from the
// list of a 5,000-entry library, and Save into a 50,000-entry library. The
// libraries lie on a memory file system when there is one, so that the CPU
// time is not hidden behind the flush to disk that an atomic save makes.

#include "Paired.h"
#include "ProgramWindow.h"

#include "mainwindow/FrmMain.h"
#include "pictures/PictureCommands.h"
#include "pictures/PictureEditor.h"
#include "pictures/PictureFormat.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString pictureName(int i) {
    return QStringLiteral("picture%1").arg(i, 5, 10, QChar(u'0'));
}

// Entries of 8 to 12 columns, about 80 bytes each.
QByteArray libraryBytes(int entries) {
    QByteArray bytes;
    for (int i = 0; i < entries; ++i) {
        bytes += "\r\n" + pictureName(i).toLatin1() + "\r\n";
        const int width = 8 + i % 5;
        bytes += QByteArray::number(width) + "\r\n";
        for (int c = 0; c < width; ++c)
            bytes +=
                QByteArray::number((i * 31 + c * 7) & 0xFFFF, 16).rightJustified(4, '0').toUpper() +
                "\r\n";
    }
    return bytes;
}

// A program directory holding a library, the main window working on it with
// the picture panel open.
struct Editor {
    QTemporaryDir dir{paired::memoryDirectory() + QStringLiteral("/lumetta-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("font.fnt"));
    QByteArray bytes;
    std::unique_ptr<ProgramWindow> program;
    PictureEditor* editor = nullptr;

    explicit Editor(int entries) : bytes(libraryBytes(entries)) {
        restore();
        program = std::make_unique<ProgramWindow>(dir.path());
        editor = program->frm->pictures;
        editor->commands->btnCreatePic_Click();
        paired::settle();
    }
    void restore() const {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray read() const {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

void BM_PickPicture(benchmark::State& state) {
    constexpr int Entries = 5000;
    Editor lib(Entries);
    QComboBox* names = lib.editor->cmbPicNames;
    const QString picked = pictureName(Entries - 1);
    const int index = names->findText(picked);
    if (index < 0)
        state.SkipWithError("the name is not listed");

    paired::Steps steps;
    steps.reset = [&] {
        names->setCurrentIndex(-1);
        paired::settle();
    };
    steps.floor = [&] {
        const QByteArray line = "\r\n" + picked.toLatin1() + "\r\n";
        benchmark::DoNotOptimize(lib.read().indexOf(line));
    };
    steps.command = [&] {
        names->setCurrentIndex(index);
        lib.editor->commands->cmbPicNames_Click();
        paired::settle();
    };
    paired::measure(state, "pick a picture from 5,000 / read the library and find the entry", 4,
                    steps);
    if (LastUsedColumn(lib.editor->grid) < 0)
        state.SkipWithError("the picture was not drawn");
}
BENCHMARK(BM_PickPicture)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each save replaces an entry in the middle of the library with the drawing.
void BM_SavePicture(benchmark::State& state) {
    constexpr int Entries = 50000;
    Editor lib(Entries);
    const QString name = pictureName(Entries / 2);

    paired::Steps steps;
    steps.reset = [&] {
        lib.restore();
        lib.editor->cmbPicNames->setEditText(name);
        for (int c = 0; c < 16; ++c)
            lib.editor->grid.set(c, c, PicGrid::Lit);
        lib.editor->PictureChanged = true;
        paired::settle();
    };
    steps.floor = [&] {
        const QByteArray bytes = lib.read();
        QSaveFile out(lib.path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    };
    steps.command = [&] {
        lib.program->dialogs.answerMessage(MsgAnswer::Yes);
        lib.editor->commands->ssSave_Click();
        paired::settle();
    };
    paired::measure(state, "Save into 50,000 / read and atomically write the library", 2, steps);
    if (!lib.program->dialogs.allAnswered() ||
        !lib.program->dialogs.shown().constLast().text.startsWith(
            QStringLiteral("This Picture Already")))
        state.SkipWithError("the picture was not saved");
}
BENCHMARK(BM_SavePicture)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
