// Number parsing of G-code sized text: Math::atof against the C library's strtof.
#include "qxmesh/src/base/Maths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// About 16 MB of coordinates as a slicer writes them ("X12.345"), with the
// start offset of every number.
struct NumberText {
    std::string text;
    std::vector<size_t> starts;

    NumberText() {
        // A fixed seed gives every run, and both benchmarks, the same text.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> coord(-150.0f, 150.0f);
        char buf[32];
        // 16u << 20 is 16,777,216 bytes; the loop stops at the first number that reaches it.
        while (text.size() < (16u << 20)) {
            // Three decimals in -150..150 give at most 8 characters, such as "-149.999", well
            // within buf.
            std::snprintf(buf, sizeof buf, "%.3f", coord(rng));
            starts.push_back(text.size());
            text += buf;
            // The space ends each number, so each parse stops before the next one.
            text += ' ';
        }
    }
};

const NumberText& numbers() {
    // Built once, on the first call, which comes before the timed loop, so generating the text is
    // never timed.
    static const NumberText data;
    return data;
}

void BM_MathAtof(benchmark::State& state) {
    const NumberText& data = numbers();
    for (auto _ : state) {
        float sum = 0.0f;
        for (size_t start : data.starts)
            sum += qxmesh::Math::atof(data.text.c_str() + start);
        // Using the sum keeps the parses from being dropped as unused.
        benchmark::DoNotOptimize(sum);
    }
    // Counts the whole text, separators included, once per iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.text.size()));
}
BENCHMARK(BM_MathAtof)->Unit(benchmark::kMillisecond);

void BM_Strtof(benchmark::State& state) {
    const NumberText& data = numbers();
    for (auto _ : state) {
        float sum = 0.0f;
        for (size_t start : data.starts)
            sum += std::strtof(data.text.c_str() + start, nullptr);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.text.size()));
}
BENCHMARK(BM_Strtof)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
