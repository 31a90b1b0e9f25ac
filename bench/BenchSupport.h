#pragma once

// Helpers shared by the benchmarks: quiet progress lines, the peak size, the
// median of runs and the vertices and faces of a generated torus.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace bench {

// Sends stdout to /dev/null while it lives, so that the progress lines of the
// code under test stay out of the benchmark's table.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_null = open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && m_null >= 0)
            dup2(m_null, STDOUT_FILENO);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (m_saved >= 0 && m_null >= 0)
            dup2(m_saved, STDOUT_FILENO);
        if (m_null >= 0)
            close(m_null);
        if (m_saved >= 0)
            close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
    int m_null = -1;
};

// The process's peak resident size in megabytes (ru_maxrss is in kilobytes).
inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The median of the values (of an even count, the mean of the middle two);
// 0 for none.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Appends the xyz of a torus grid (ring radius 100, tube radius 30 unless
// given): vertex (i, j) of `rings` x `sides` is number i * sides + j.
inline void appendTorusVertices(std::vector<float>& xyz, int rings, int sides,
                                float ringRadius = 100.0f, float tubeRadius = 30.0f) {
    for (int i = 0; i < rings; ++i) {
        const float u = 6.2831853f * float(i) / float(rings);
        for (int j = 0; j < sides; ++j) {
            const float v = 6.2831853f * float(j) / float(sides);
            xyz.push_back((ringRadius + tubeRadius * std::cos(v)) * std::cos(u));
            xyz.push_back((ringRadius + tubeRadius * std::cos(v)) * std::sin(u));
            xyz.push_back(tubeRadius * std::sin(v));
        }
    }
}

// Appends two faces, wound outward, for each quad of that grid: quad (i, j)
// has the vertices (i, j), (i + 1, j), (i + 1, j + 1) and (i, j + 1), wrapping
// round both ways. A quad that `skip` marks (one byte a quad, i * sides + j)
// is left out.
inline void appendTorusFaces(std::vector<uint32_t>& indices, int rings, int sides,
                             const std::vector<uint8_t>* skip = nullptr) {
    auto at = [rings, sides](int i, int j) { return uint32_t((i % rings) * sides + (j % sides)); };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            if (skip && (*skip)[size_t(i) * size_t(sides) + size_t(j)])
                continue;
            const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
}

} // namespace bench
