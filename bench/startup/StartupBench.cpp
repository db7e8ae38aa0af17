// Lumetta as the user starts it, a whole process with the splash window off,
// against the minimal window (MinimalWindow.cpp): the time from spawning the
// program to its first wait for events with the window painted, the memory
// it holds then, and the CPU time it spends idling with both animation
// timers running. The two programs are started alternately, offscreen, each
// with IdleProbe preloaded, which measures from inside the process.

#include "Paired.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double startup = 0; // seconds
    double memory = 0;  // kB
    double idleCpu = 0; // seconds
};

qint64 monotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A program directory of Lumetta's own, so that its settings file says
// "splash off" without touching the build's.
struct ProgramDirectory {
    QTemporaryDir dir;
    QString executable;

    ProgramDirectory() {
        const QFileInfo built(QStringLiteral(LUMETTA_EXECUTABLE));
        for (const QFileInfo& file : built.dir().entryInfoList(QDir::Files))
            if (file.fileName() != QStringLiteral("lumetta.ini"))
                QFile::copy(file.filePath(), dir.filePath(file.fileName()));
        executable = dir.filePath(built.fileName());
        QFile ini(dir.filePath(QStringLiteral("lumetta.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Preferences]\r\nSplash=Off\r\n");
    }
};

ProgramDirectory* lumetta = nullptr;

// Starts the program with the probe and waits for it to end.
Run spawnProgram(const QString& program, int idleMs, int settleMs) {
    QTemporaryDir out;
    const QString outFile = out.filePath(QStringLiteral("probe"));
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("LD_PRELOAD=", 0) != 0 &&
            entry.rfind("LUMETTA_PROBE_", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LD_PRELOAD=") + IDLE_PROBE);
    env.push_back("LUMETTA_PROBE_OUT=" + outFile.toStdString());
    env.push_back("LUMETTA_PROBE_IDLE_MS=" + std::to_string(idleMs));
    env.push_back("LUMETTA_PROBE_SETTLE_MS=" + std::to_string(settleMs));
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.toStdString();
    char* argv[] = {path.data(), nullptr};

    const qint64 spawned = monotonicNanoseconds();
    // The programs' warnings would bury the results.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    QFile probe(outFile);
    if (!probe.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = probe.readAll().trimmed().split(' ');
    if (fields.size() != 3)
        return {};
    return {double(fields[0].toLongLong() - spawned) / 1e9, fields[1].toDouble(),
            fields[2].toDouble() / 1e9};
}

// Runs both programs alternately, one round per benchmark iteration; the
// benchmark's own time is the program's `timed` measure.
std::pair<std::vector<Run>, std::vector<Run>> alternate(benchmark::State& state, double Run::*timed,
                                                        int idleMs, int settleMs) {
    std::vector<Run> programs, floors;
    const QString floor = QStringLiteral(MINIMAL_WINDOW);
    for (auto _ : state) {
        const bool floorFirst = floors.size() % 2 == 0;
        if (floorFirst)
            floors.push_back(spawnProgram(floor, idleMs, settleMs));
        programs.push_back(spawnProgram(lumetta->executable, idleMs, settleMs));
        if (!floorFirst)
            floors.push_back(spawnProgram(floor, idleMs, settleMs));
        if (programs.back().startup <= 0 || floors.back().startup <= 0) {
            state.SkipWithError("a program did not reach idle");
            break;
        }
        state.SetIterationTime(programs.back().*timed);
    }
    return {programs, floors};
}

template <class Field> double medianOf(const std::vector<Run>& runs, Field field) {
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*field);
    return paired::median(values);
}

// Adds the medians of one measure of both programs to the ratios.
void recordMedians(benchmark::State& state, const std::string& what, double Run::*field,
                   const std::vector<Run>& programs, const std::vector<Run>& floors, double scale,
                   const char* unit, double gate) {
    const double program = medianOf(programs, field) * scale;
    const double floor = medianOf(floors, field) * scale;
    state.counters[what + " floor"] = floor;
    state.counters[what] = program;
    paired::record(what + " / minimal window", program, floor, gate, unit);
}

void BM_StartUpToIdle(benchmark::State& state) {
    const auto [programs, floors] = alternate(state, &Run::startup, 0, 0);
    recordMedians(state, "start-up to idle, splash off", &Run::startup, programs, floors, 1000,
                  "ms", 1.3);
    recordMedians(state, "memory at idle", &Run::memory, programs, floors, 1, "kB", 1.3);
}
BENCHMARK(BM_StartUpToIdle)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IdleCpu(benchmark::State& state) {
    // Measured once the first round of both animations has made whatever
    // they keep for the rounds after it (eight LED frames at 600 ms apart).
    constexpr int IdleMs = 4000;
    const auto [programs, floors] = alternate(state, &Run::idleCpu, IdleMs, 5000);
    recordMedians(state, "idle CPU over 4 s with both timers", &Run::idleCpu, programs, floors,
                  1000, "ms", 1.3);
}
// A program's idle CPU scatters by about a tenth from one run to the next:
// eleven rounds keep the ratio of the medians within a few hundredths, and the
// whole bench still runs in under four minutes.
BENCHMARK(BM_IdleCpu)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ProgramDirectory directory;
    lumetta = &directory;
    return paired::runAll(argc, argv);
}
