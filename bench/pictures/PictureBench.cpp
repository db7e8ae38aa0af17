#include "core/Program.h"
#include "core/TextFile.h"
#include "mainwindow/FrmMain.h"
#include "pictures/PictureEditor.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

// A library of 5,000 pictures of 8 to 12 columns, about 400 KB, in a fresh
// program directory, and a main window whose picture editor works on it.
namespace {
constexpr int Entries = 5000;

struct Library {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> frm;
    PictureEditor* editor = nullptr;

    Library() {
        setProgramDirectory(dir.path());
        path = dir.filePath(QStringLiteral("font.fnt"));
        for (int i = 0; i < Entries; ++i) {
            bytes += QStringLiteral("\r\npicture%1\r\n").arg(i, 4, 10, QChar(u'0')).toLatin1();
            const int width = 8 + i % 5;
            bytes += QByteArray::number(width) + "\r\n";
            for (int c = 0; c < width; ++c)
                bytes += QStringLiteral("%1\r\n")
                             .arg((i * 31 + c * 7) & 0xFFFF, 4, 16, QChar(u'0'))
                             .toUpper()
                             .toLatin1();
        }
        restore();
        dialogs.setFailureHandler([](const QString& what) {
            std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(what));
            std::abort();
        });
        setDialogs(&dialogs);
        frm = std::make_unique<FrmMain>();
        editor = frm->pictures;
    }
    ~Library() {
        frm.reset();
        setDialogs(nullptr);
        setProgramDirectory(QString());
    }
    void restore() const {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

std::unique_ptr<Library> theLibrary;

Library& library() {
    return *theLibrary;
}

void BM_LoadPictureNames(benchmark::State& state) {
    Library& lib = library();
    lib.editor->cmbPicNames->setEditText(QStringLiteral("typed"));
    for (auto _ : state)
        lib.editor->LoadPictureNames();
    if (lib.editor->cmbPicNames->count() != Entries)
        state.SkipWithError("names missing");
    state.SetBytesProcessed(state.iterations() * lib.bytes.size());
}
BENCHMARK(BM_LoadPictureNames)->Unit(benchmark::kMicrosecond);

void BM_FindPictureEntry(benchmark::State& state) {
    Library& lib = library();
    lib.editor->cmbPicNames->setEditText(QStringLiteral("picture%1").arg(Entries - 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(lib.editor->FindPictureEntry());
    if (lib.editor->FindPictureEntry() < 32768)
        state.SkipWithError("last entry not found");
    state.SetBytesProcessed(state.iterations() * lib.bytes.size());
}
BENCHMARK(BM_FindPictureEntry)->Unit(benchmark::kMicrosecond);

// Each save replaces the middle entry; the library goes back to its first
// state between saves, outside the timing.
void BM_SavePictureEntry(benchmark::State& state) {
    Library& lib = library();
    lib.editor->cmbPicNames->setEditText(QStringLiteral("picture%1").arg(Entries / 2));
    for (int c = 0; c < 16; ++c)
        lib.editor->grid.set(c, c, PicGrid::Lit);
    const QString entry = lib.editor->EncodePicture();
    for (auto _ : state) {
        if (!lib.editor->SavePictureEntry(entry))
            state.SkipWithError("not saved");
        state.PauseTiming();
        lib.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SavePictureEntry)->Unit(benchmark::kMicrosecond);

// What any save costs at least: the same file read whole and written whole
// again as plain bytes, replaced atomically as a save replaces it (temporary
// file, flushed to disk, renamed), or overwritten in place.
void BM_PlainReadWrite(benchmark::State& state, bool atomic) {
    Library& lib = library();
    for (auto _ : state) {
        QFile in(lib.path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        in.close();
        if (atomic) {
            QSaveFile out(lib.path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.commit();
        } else {
            QFile out(lib.path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
        state.PauseTiming();
        lib.restore();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_PlainReadWrite, Atomic, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainReadWrite, InPlace, false)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every run, for the ratio printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theLibrary = std::make_unique<Library>();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto time = [&](const char* name) {
        const auto found = reporter.times.find(name);
        return found == reporter.times.end() ? 0.0 : found->second;
    };
    const double save = time("BM_SavePictureEntry");
    const double atomic = time("BM_PlainReadWrite/Atomic");
    const double inPlace = time("BM_PlainReadWrite/InPlace");
    int result = 0;
    if (save > 0 && atomic > 0 && inPlace > 0) {
        const double ratio = save / atomic;
        std::printf("library of %lld bytes, SavePictureEntry against a plain read and write:\n"
                    "  replaced atomically: %.2f (goal: under 4)\n"
                    "  overwritten in place, not flushed: %.2f\n",
                    static_cast<long long>(library().bytes.size()), ratio, save / inPlace);
        result = ratio < 4 ? 0 : 1;
    }
    theLibrary.reset();
    benchmark::Shutdown();
    return result;
}
