/*
 * Times finding a key in the last of 200 sections, with section and key asked for in the opposite
 * letter case.
 */
#include "core/ProfileFile.h"

#include <benchmark/benchmark.h>

static void BM_ProfileLookup(benchmark::State& state) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("[S%1]\r\nkey=value%1\r\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            profile::valueInText(text, QStringLiteral("s199"), QStringLiteral("KEY")));
}
BENCHMARK(BM_ProfileLookup);

BENCHMARK_MAIN();
