#include "gcode/src/ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace graph {

size_t partThreads(size_t parts) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({parts, cores, size_t(8)});
}

namespace {

using Work = std::function<void(size_t part)>;

// What the threads of one runParts share. Helpers hold it too, so that one
// that comes to it only after every part is done finds nothing left and
// leaves the caller's work, which is gone by then, untouched.
struct Share {
    explicit Share(size_t parts) : parts(parts) {}

    const size_t parts;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::condition_variable allDone;
    size_t done = 0; // parts taken and ended, under the lock
    std::exception_ptr failure;

    // Takes parts until none is left.
    void work(const Work* run) {
        for (size_t part = next++; part < parts; part = next++) {
            std::exception_ptr thrown;
            // After a failure the remaining parts are not worth running;
            // they still count as done.
            if (!failed) {
                try {
                    (*run)(part);
                } catch (...) {
                    thrown = std::current_exception();
                    failed = true;
                }
            }
            std::lock_guard<std::mutex> hold(lock);
            if (thrown && !failure)
                failure = thrown;
            if (++done == parts)
                allDone.notify_all();
        }
    }
};

// Threads that help every runParts of the process, started once: starting
// threads for each call cost more than short parts, and on a busy machine
// a caller that waited for its new threads to start waited for the system
// to give them a core. A caller never waits for a helper to come: it takes
// the parts itself until none is left, then waits only for the parts that
// helpers took.
class Helpers {
public:
    // Never destroyed: its threads wait for work as long as the process lives.
    static Helpers& instance() {
        static Helpers* helpers = new Helpers(partThreads(SIZE_MAX) - 1);
        return *helpers;
    }

    // Asks up to `count` helpers to take parts of `share`.
    void ask(const std::shared_ptr<Share>& share, const Work* run, size_t count) {
        if (count == 0 || m_threads == 0)
            return;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_asks.push_back(Ask{share, run, std::min(count, m_threads)});
        }
        m_asked.notify_all();
    }

private:
    struct Ask {
        std::shared_ptr<Share> share;
        const Work* run;
        size_t helpers; // how many more helpers it wants
    };

    explicit Helpers(size_t threads) {
        for (size_t i = 0; i < threads; ++i) {
            try {
                std::thread([this] { serve(); }).detach();
                ++m_threads;
            } catch (...) {
                // No thread to spare: the callers do their parts alone.
                break;
            }
        }
    }

    void serve() {
        for (;;) {
            Ask ask;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                m_asked.wait(hold, [this] { return !m_asks.empty(); });
                ask = m_asks.front();
                if (--m_asks.front().helpers == 0)
                    m_asks.pop_front();
            }
            ask.share->work(ask.run);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_asked;
    std::deque<Ask> m_asks;
    size_t m_threads = 0;
};

} // namespace

void runParts(size_t parts, const Work& work) {
    if (parts == 0)
        return;
    const auto share = std::make_shared<Share>(parts);
    if (parts > 1)
        Helpers::instance().ask(share, &work, partThreads(parts) - 1);
    share->work(&work);
    std::unique_lock<std::mutex> hold(share->lock);
    share->allDone.wait(hold, [&] { return share->done == parts; });
    if (share->failure)
        std::rethrow_exception(share->failure);
}

} // namespace graph
