/*
 * Times pairs of steps and turns them into a table of ratios. measure runs the floor and the
 * command in each round, takes the median of each and passes both to record, which adds a row to a
 * table shared by the whole process. runAll prints that table once the benchmarks have run, so a
 * row must be recorded before then.
 */
#include "Paired.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace paired {

namespace {
struct Row {
    std::string what;
    double command;
    double floor;
    double gate;
    std::string unit;
};

// A local static, so the table is built on first use, whatever the order of static initialisation.
std::vector<Row>& rows() {
    static std::vector<Row> table;
    return table;
}
} // namespace

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // Sorts its own copy, so the caller's order is kept. An even count averages the middle two: 1,
    // 2, 3, 10 gives 2.5.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double seconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void settle() {
    // Handling one round's events can post more. The fixed count also ends the loop when a
    // repeating timer keeps firing.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void measure(benchmark::State& state, const std::string& what, double gate, const Steps& steps) {
    std::vector<double> floors, commands;
    const auto timed = [&](const std::function<void()>& step) {
        // The reset runs before the clock starts, so its cost is in neither figure.
        if (steps.reset)
            steps.reset();
        return seconds(step);
    };
    for (auto _ : state) {
        // Both vectors grow only at the end of a round, so their size counts finished rounds:
        // round 0 starts with the floor, round 1 with the command.
        const bool floorFirst = floors.size() % 2 == 0;
        double floor = 0, command = 0;
        if (floorFirst)
            floor = timed(steps.floor);
        command = timed(steps.command);
        if (!floorFirst)
            floor = timed(steps.floor);
        floors.push_back(floor);
        commands.push_back(command);
        state.SetIterationTime(command);
    }
    // Undoes the last timed step, so the caller gets the reset state back.
    if (steps.reset)
        steps.reset();
    const double floor = median(floors), command = median(commands);
    state.counters["floor_ms"] = floor * 1000;
    state.counters["command_ms"] = command * 1000;
    state.counters["ratio"] = floor > 0 ? command / floor : 0;
    record(what, command * 1000, floor * 1000, gate, "ms");
}

void record(const std::string& what, double command, double floor, double gate,
            const std::string& unit) {
    rows().push_back({what, command, floor, gate, unit});
}

QString memoryDirectory() {
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() ? shm : QDir::tempPath();
}

int runAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv; anything left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Row& row : rows()) {
        const double ratio = row.floor > 0 ? row.command / row.floor : 0;
        std::printf("ratio %s = %.2f (%.5g %s against %.5g; gate %.2f)%s\n", row.what.c_str(),
                    ratio, row.command, row.unit.c_str(), row.floor, row.gate,
                    ratio <= row.gate ? "" : " OVER THE GATE");
    }
    std::fflush(stdout);
    return 0;
}

} // namespace paired
