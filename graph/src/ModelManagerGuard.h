#pragma once

#include <cstdio>
#include <new>
#include <stdexcept>

namespace graph {

// The exception boundary of the model manager's loading operations: each
// escaping exception becomes a result code and a line on standard output.
template <class Work>
int guardLoading(Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::printf("Unknown Error: %s\n", e.what());
        return 3;
    } catch (...) {
        std::printf("Unknown Error!\n");
        return 1;
    }
}

} // namespace graph
