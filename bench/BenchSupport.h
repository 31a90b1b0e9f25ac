#pragma once

// Helpers shared by the benchmarks: quiet progress lines and the peak size.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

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

} // namespace bench
