#include "engine/program/src/Progress.h"

#include <algorithm>
#include <cmath>

namespace qxslicer {

namespace {

// Three decimals are finer than the application's whole percents and keep the
// number of lines of a long run small.
constexpr double kStep = 1000.0;

} // namespace

void Progress::beginStage(double from, double to) {
    m_from = from;
    m_to = std::max(from, to);
    print(from);
}

void Progress::report(double fraction) {
    if (!(fraction >= 0.0)) { // NaN too
        fraction = 0.0;
    }
    print(m_from + std::min(fraction, 1.0) * (m_to - m_from));
}

void Progress::print(double whole) {
    const double rounded = std::floor(std::clamp(whole, 0.0, 1.0) * kStep) / kStep;
    if (rounded <= m_printed) {
        return;
    }
    m_printed = rounded;
    if (m_sink) {
        m_sink(rounded);
        return;
    }
    std::fprintf(m_out, "progress:%.3f\n", rounded);
    std::fflush(m_out);
}

} // namespace qxslicer
