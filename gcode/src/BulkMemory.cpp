#include "gcode/src/BulkMemory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace graph {

namespace {

// Huge pages are 2 MiB; blocks of two and more are laid out in them.
const size_t kHugePage = size_t(2) << 20;

} // namespace

void* allocateBulk(size_t bytes) {
    if (bytes < 2 * kHugePage) {
        void* block = std::malloc(bytes ? bytes : 1);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (!block)
        throw std::bad_alloc();
    // Only advice: without huge pages the block works the same.
    madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void freeBulk(void* block) {
    std::free(block);
}

} // namespace graph
