#pragma once

#include <cstdio>
#include <functional>
#include <utility>

namespace qxslicer {

// The "progress:<fraction>" lines the application follows on standard output:
// fractions from 0 to 1, rising, each line flushed at once. A run is a row of
// stages; each stage owns a share of the whole and reports its own fraction.
class Progress {
public:
    explicit Progress(std::FILE* out) : m_out(out) {}
    // Hands the wholes it would print to `sink` instead: the share of one of
    // several runs going on at once.
    explicit Progress(std::function<void(double whole)> sink)
        : m_out(nullptr), m_sink(std::move(sink)) {}

    // The next stage covers the whole from `from` to `to`; it begins at `from`.
    void beginStage(double from, double to);
    // Fraction of the current stage, 0 to 1; values outside are clamped, and a
    // value that does not raise the printed figure prints nothing.
    void report(double fraction);
    void finish() { beginStage(1.0, 1.0); }

    // The last fraction printed, -1 before the first.
    double printed() const { return m_printed; }

private:
    void print(double whole);

    std::FILE* m_out;
    std::function<void(double)> m_sink;
    double m_from = 0.0;
    double m_to = 1.0;
    double m_printed = -1.0;
};

} // namespace qxslicer
