#include "gcode/src/ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace graph {

size_t partThreads(size_t parts) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({parts, cores, size_t(8)});
}

void runParts(size_t parts, const std::function<void(size_t part)>& work) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto worker = [&] {
        for (size_t part = next++; part < parts; part = next++) {
            try {
                work(part);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                // The remaining parts are not worth running.
                next = parts;
            }
        }
    };
    std::vector<std::thread> threads;
    const size_t count = partThreads(parts);
    try {
        for (size_t i = 1; i < count; ++i)
            threads.emplace_back(worker);
    } catch (...) {
        // No thread to spare: the ones that started and this one do the work.
    }
    worker();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace graph
