#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>
#include <string>
#include <vector>

// A command measured against its floor, the least work that gives the user
// the same result. Both run alternately in one benchmark loop, so that the
// machine's state at any moment weighs on both alike; the ratio of their
// medians is what the benchmark reports.
namespace paired {

struct Steps {
    // Runs untimed before each timed step: puts the files and widgets back.
    std::function<void()> reset;
    std::function<void()> floor;
    std::function<void()> command;
};

double median(std::vector<double> values);

// One round per benchmark iteration, each round timing the floor and the
// command once, in turn first. The benchmark's own time is the command's.
void measure(benchmark::State& state, const std::string& what, double gate, const Steps& steps);

// Adds a row to the table printed at the end: both medians in the one unit named.
void record(const std::string& what, double command, double floor, double gate,
            const std::string& unit);

// Events and paints that the last step left pending, delivered: posted events,
// zero timers (delayed layouts) and the repaints they ask for.
void settle();

// A directory in memory where the machine has one (else the temporary
// directory), so that a flush to disk does not hide the work measured.
QString memoryDirectory();

// Seconds of steady-clock time spent in f.
double seconds(const std::function<void()>& f);

// Runs every benchmark, then prints one "ratio" line per recorded row, marking
// a row over its gate in its line. Returns the process's exit status: non-zero
// only when the benchmarks could not run, so that one noisy row does not stop
// the benchmarks after it.
int runAll(int argc, char** argv);

} // namespace paired
